// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsLocations.h"

#include <cstdlib>
#include <pwd.h>
#include <system_error>
#include <unistd.h>

namespace tilmora {

namespace {

namespace fs = std::filesystem;

std::string EnvironmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

fs::path ConfigFolder(const SettingsEnvironment& environment) {
    // The base-directory rules say a relative $XDG_CONFIG_HOME is invalid and is ignored.
    const fs::path xdg(environment.xdgConfigHome);
    return xdg.is_absolute() ? xdg : fs::path(environment.home) / ".config";
}

// Without $HOME the settings would land below whatever folder the program started in;
// the password database names the home folder as the login did.
std::string HomeFolder() {
    std::string home = EnvironmentValue("HOME");
    if (home.empty()) {
        const passwd* entry = ::getpwuid(::getuid());
        home = entry == nullptr || entry->pw_dir == nullptr ? "/" : entry->pw_dir;
    }
    return home;
}

} // namespace

SettingsEnvironment ProcessSettingsEnvironment() {
    return {EnvironmentValue("XDG_CONFIG_HOME"), HomeFolder()};
}

SettingsFiles LocateSettingsFiles(const fs::path& executableFolder, const fs::path& installedDataFolder,
                                  const SettingsEnvironment& environment) {
    const fs::path besideExecutable = executableFolder / "Default.ini";
    std::error_code error;
    const bool inBuildTree = fs::is_regular_file(besideExecutable, error);
    return {ConfigFolder(environment) / "Tilmora" / "Settings.ini",
            inBuildTree ? besideExecutable : installedDataFolder / "Default.ini"};
}

} // namespace tilmora
