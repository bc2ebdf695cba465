#include "settings/SettingsLocations.h"

namespace tilmora {

// On Windows the two files lie in the program's own folder, made by its installer;
// no environment places them.
SettingsEnvironment ProcessSettingsEnvironment() {
    return {};
}

SettingsFiles LocateSettingsFiles(const std::filesystem::path&, const std::filesystem::path&,
                                  const SettingsEnvironment&) {
    return {"C:\\Program Files\\Tilmora\\Settings.ini", "C:\\Program Files\\Tilmora\\Default.ini"};
}

} // namespace tilmora
