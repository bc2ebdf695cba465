/*
 * Finds the helper's path by testing one place and falling back to another, both relative to the
 * program's folder.
 */
#include "ui/PopupHelperPath.h"

#include "generated/InstallLayout.h"
#include "popupprotocol/PopupProtocol.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace tilmora {

std::string PopupHelperPath() {
    const QDir programFolder(QCoreApplication::applicationDirPath());
    const QString name = QString::fromLatin1(kPopupHelperName);
    const QString beside = programFolder.filePath(name);
    if (QFileInfo(beside).isExecutable()) {
        return beside.toStdString();
    }
    // Not checked for existence, so starting the returned path can still fail.
    const QString installed =
        QDir(programFolder.filePath(QString::fromLatin1(kHelperFolderFromProgram))).filePath(name);
    // Folds any `..` as text, without resolving symlinks.
    return QDir::cleanPath(installed).toStdString();
}

} // namespace tilmora
