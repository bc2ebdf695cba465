#pragma once

#include "settings/SettingsFiles.h"

#include <filesystem>
#include <string>

namespace tilmora {

// The parts of the environment that place the user settings file.
struct SettingsEnvironment {
    std::string xdgConfigHome; // $XDG_CONFIG_HOME, empty when unset
    std::string home;          // $HOME
};

SettingsEnvironment ProcessSettingsEnvironment();

// The user file is <config>/Tilmora/Settings.ini, <config> being $XDG_CONFIG_HOME when it
// is an absolute path, else ~/.config. Default.ini is taken from next to the executable
// (a build tree) when it is there, else from the installed data folder.
SettingsFiles LocateSettingsFiles(const std::filesystem::path& executableFolder,
                                  const std::filesystem::path& installedDataFolder,
                                  const SettingsEnvironment& environment);

} // namespace tilmora
