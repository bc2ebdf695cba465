// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/UserLanguage.h"

#include "generated/InstallLayout.h"

#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace tilmora {

namespace {

QString TranslationsFolder(const char* dataFolderFromProgram) {
    const QDir programFolder(QCoreApplication::applicationDirPath());
    const QString name = QString::fromLatin1(kTranslationsFolder);
    if (programFolder.exists(name)) {
        return programFolder.filePath(name);
    }
    // This path is not checked: if the folder is missing, loading from it fails and no translation
    // is installed.
    const QDir dataFolder(programFolder.filePath(QString::fromLatin1(dataFolderFromProgram)));
    return QDir::cleanPath(dataFolder.filePath(name));
}

bool IsEnglish(const QString& language) {
    return QLocale(language).language() == QLocale::English;
}

// A language Qt does not know ("xx") makes the C locale, as does "C" itself: such an entry of
// LANGUAGE is passed over, as gettext passes over it.
bool IsUnknown(const QString& language) {
    return QLocale(language).language() == QLocale::C;
}

} // namespace

void LoadUserLanguage(QCoreApplication& application, const char* dataFolderFromProgram) {
    const QString folder = TranslationsFolder(dataFolderFromProgram);
    auto* program = new QTranslator(&application);
    for (QString language : QLocale::system().uiLanguages()) {
        if (IsEnglish(language)) {
            break;
        }
        if (IsUnknown(language)) {
            continue;
        }
        // "de-DE" is file "tilmora_de_DE.qm"; load() falls back to "tilmora_de.qm".
        language.replace(QLatin1Char('-'), QLatin1Char('_'));
        if (program->load(QStringLiteral("tilmora_") + language, folder)) {
            QCoreApplication::installTranslator(program);
            auto* qt = new QTranslator(&application);
            // Windows ships Qt's own texts beside the program's; elsewhere they are the system's.
            const QString qtTexts = QStringLiteral("qtbase_") + language;
            if (qt->load(qtTexts, folder) ||
                qt->load(qtTexts, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
                QCoreApplication::installTranslator(qt);
            }
            return;
        }
    }
}

} // namespace tilmora
