// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/InstallPaths.h"

#include "generated/InstallLayout.h"
#include "popupprotocol/PopupProtocol.h"
#include "settings/SettingsLocations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace tilmora {

namespace {

// Finds the popup program and the settings files from the folder of the running program, not from
// the working directory.
QDir ProgramFolder() {
    return QDir(QCoreApplication::applicationDirPath());
}

// A folder of the install layout, which names it relative to the program's folder.
QString InstalledFolder(const char* fromProgram) {
    // Folds the ".." steps: "../share/x" seen from "/usr/bin" becomes "/usr/share/x".
    return QDir::cleanPath(ProgramFolder().filePath(QString::fromLatin1(fromProgram)));
}

} // namespace

std::string PopupHelperPath() {
    const QString name = QString::fromLatin1(kPopupHelperName);
    const QString beside = ProgramFolder().filePath(name);
    // A file that lies here but cannot be executed is passed over for the installed one.
    if (QFileInfo(beside).isExecutable()) {
        return beside.toStdString();
    }
    return QDir(InstalledFolder(kHelperFolderFromProgram)).filePath(name).toStdString();
}

SettingsFiles ProgramSettingsFiles() {
    return LocateSettingsFiles(ProgramFolder().path().toStdString(),
                               InstalledFolder(kDataFolderFromProgram).toStdString(),
                               ProcessSettingsEnvironment());
}

} // namespace tilmora
