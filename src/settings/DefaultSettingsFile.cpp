/*
 * Reads a single default setting by passing its key as a one-element span to ReadProfileValues.
 */
#include "settings/DefaultSettingsFile.h"

#include "settings/SettingsProfile.h"

namespace tilmora {

std::string ReadDefaultSetting(const SettingsFiles& files, std::string_view section, std::string_view key) {
    return ReadProfileValues(files.defaultFile, section, std::span(&key, 1)).front();
}

} // namespace tilmora
