// SPDX-License-Identifier: GPL-3.0-or-later
#include "SingleSetting.h"

namespace tilmora::testing_support {

// Passes a single setting to the batched profile calls as a batch of one.
std::string ReadSetting(const SettingsFiles& files, std::string_view section, std::string_view key) {
    // The span points at the parameter itself, so no array is built. front relies on one value
    // coming back for the one key.
    return ReadProfileValues(files.userFile, section, std::span(&key, 1)).front();
}

WriteError WriteSetting(const SettingsFiles& files, std::string_view section, std::string_view key,
                        std::string_view value) {
    const ProfileEntry entry{key, value};
    return WriteProfileValues(files.userFile, section, std::span(&entry, 1));
}

} // namespace tilmora::testing_support
