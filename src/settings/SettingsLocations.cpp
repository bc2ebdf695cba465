/*
 * Works out the paths of the user and default settings files from environment values and the
 * folders handed in, creating nothing.
 */
#include "SettingsLocations.h"

#include <cstdlib>
#include <system_error>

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
    // An empty value is not absolute either, so an unset variable also leads to .config below
    // home.
    return xdg.is_absolute() ? xdg : fs::path(environment.home) / ".config";
}

} // namespace

SettingsEnvironment ProcessSettingsEnvironment() {
    return {EnvironmentValue("XDG_CONFIG_HOME"), EnvironmentValue("HOME")};
}

SettingsFiles LocateSettingsFiles(const fs::path& executableFolder, const fs::path& installedDataFolder,
                                  const SettingsEnvironment& environment) {
    const fs::path besideExecutable = executableFolder / "Default.ini";
    std::error_code error;
    // The error_code form returns false on a failed check instead of throwing, so the installed
    // Default.ini is then used.
    const bool inBuildTree = fs::is_regular_file(besideExecutable, error);
    return {ConfigFolder(environment) / "Tilmora" / "Settings.ini",
            inBuildTree ? besideExecutable : installedDataFolder / "Default.ini"};
}

} // namespace tilmora
