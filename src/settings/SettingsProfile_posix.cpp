#include "settings/IniText.h"
#include "settings/SettingsProfile.h"
#include "settings/SettingsStorage.h"

namespace tilmora {

std::vector<std::string> ReadProfileValues(const std::filesystem::path& file, std::string_view section,
                                           std::span<const std::string_view> keys) {
    return ReadIniValues(ReadSettingsFile(file).value_or(""), section, keys);
}

std::vector<ProfileValue> ReadProfileSection(const std::filesystem::path& file, std::string_view section) {
    std::vector<ProfileValue> values;
    for (IniEntry& entry : ReadIniSection(ReadSettingsFile(file).value_or(""), section)) {
        values.push_back({std::move(entry.key), std::move(entry.value)});
    }
    return values;
}

WriteError WriteProfileValues(const std::filesystem::path& file, std::string_view section,
                              std::span<const ProfileEntry> entries) {
    // All entries in one replacement: a crash leaves all old or all new values.
    return UpdateSettingsFile(file, [&](std::string& content) {
        for (const ProfileEntry& entry : entries) {
            WriteIniValue(content, section, entry.key, entry.value);
        }
    });
}

} // namespace tilmora
