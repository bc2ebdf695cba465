#include "app/ProgramStart.h"

#include "generated/InstallLayout.h"
#include "settings/SettingsLocations.h"

#include <QCoreApplication>

namespace tilmora {

SettingsFiles ProgramSettingsFiles() {
    const std::filesystem::path programFolder = QCoreApplication::applicationDirPath().toStdString();
    // Relative to the program, so an install under any prefix finds its own data.
    const std::filesystem::path dataFolder = (programFolder / kDataFolderFromProgram).lexically_normal();
    return LocateSettingsFiles(programFolder, dataFolder, ProcessSettingsEnvironment());
}

} // namespace tilmora
