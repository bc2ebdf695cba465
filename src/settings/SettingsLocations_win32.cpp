// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsLocations.h"

#include <shlobj.h>
#include <system_error>
#include <windows.h>

namespace tilmora {

namespace {

namespace fs = std::filesystem;

fs::path RoamingAppDataFolder() {
    PWSTR folder = nullptr;
    fs::path path;
    if (SUCCEEDED(::SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_DEFAULT, nullptr, &folder))) {
        path = folder;
    }
    ::CoTaskMemFree(folder);
    return path;
}

// Older versions kept Settings.ini beside the program, under Program Files, where a program
// that asks for no elevation cannot write. Only a first start copies it: later the user's
// own file is the one that counts.
void CarryOverProgramFolderSettings(const fs::path& programFolderFile, const fs::path& userFile) {
    std::error_code error;
    fs::create_directories(userFile.parent_path(), error);
    if (fs::exists(userFile, error) || !fs::is_regular_file(programFolderFile, error)) {
        return;
    }
    // A failed copy leaves the defaults, as a first start without the old file has.
    fs::copy_file(programFolderFile, userFile, fs::copy_options::skip_existing, error);
}

} // namespace

SettingsEnvironment ProcessSettingsEnvironment() {
    return {"", "", RoamingAppDataFolder()};
}

SettingsFiles LocateSettingsFiles(const fs::path& executableFolder, const fs::path&,
                                  const SettingsEnvironment& environment) {
    const fs::path oldUserFile = executableFolder / "Settings.ini";
    if (environment.roamingAppData.empty()) {
        // No profile folder to write to: the old place, where a save says why it failed.
        return {oldUserFile, executableFolder / "Default.ini"};
    }
    const fs::path userFile = environment.roamingAppData / "Tilmora" / "Settings.ini";
    CarryOverProgramFolderSettings(oldUserFile, userFile);
    return {userFile, executableFolder / "Default.ini"};
}

} // namespace tilmora
