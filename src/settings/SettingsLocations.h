// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/SettingsFiles.h"

#include <filesystem>
#include <string>

namespace tilmora {

// The parts of the environment that place the user settings file.
struct SettingsEnvironment {
    std::string xdgConfigHome; // $XDG_CONFIG_HOME, empty when unset
    std::string home;          // $HOME
    // Windows: the user's roaming application data folder (FOLDERID_RoamingAppData)
    std::filesystem::path roamingAppData = {};
};

SettingsEnvironment ProcessSettingsEnvironment();

// POSIX: the user file is <config>/Tilmora/Settings.ini, <config> being $XDG_CONFIG_HOME when
// it is an absolute path, else ~/.config. Default.ini is taken from next to the executable
// (a build tree) when it is there, else from the installed data folder.
// Windows: the user file is <roamingAppData>\Tilmora\Settings.ini, a folder the user may write,
// made here; Default.ini lies beside the program. On the first start a Settings.ini left beside
// the program by an older version is copied there, so that its settings come along.
SettingsFiles LocateSettingsFiles(const std::filesystem::path& executableFolder,
                                  const std::filesystem::path& installedDataFolder,
                                  const SettingsEnvironment& environment);

} // namespace tilmora
