// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/IniText.h"
#include "settings/SettingsProfile.h"
#include "settings/SettingsStorage.h"

namespace tilmora {

std::vector<std::string> ReadProfileValues(const std::filesystem::path& file, std::string_view section,
                                           std::span<const std::string_view> keys) {
    return ReadIniValues(ReadSettingsFile(file).value_or(""), section, keys);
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

void ClearStaleSaveFile(const std::filesystem::path& file) {
    ClearStaleTemporaryFile(file);
}

std::optional<std::vector<ProfileLine>> ReadProfileSection(const std::filesystem::path& file,
                                                           std::string_view section) {
    const std::optional<std::string> content = ReadSettingsFile(file);
    if (!content) {
        return std::nullopt;
    }
    const auto keyLines = ReadIniSection(*content, section);
    if (!keyLines) {
        return std::nullopt;
    }
    std::vector<ProfileLine> lines;
    for (const IniKeyLine& line : *keyLines) {
        lines.push_back({line.key, line.value, line.hasEquals});
    }
    return lines;
}

WriteError ReplaceProfileSections(const std::filesystem::path& file,
                                  std::span<const ProfileSection> sections) {
    return UpdateSettingsFile(file, [&](std::string& content) {
        for (const ProfileSection& section : sections) {
            std::vector<std::string> texts;
            for (const ProfileLine& line : section.lines) {
                texts.push_back(line.hasEquals ? line.key + "=" + line.value : line.key);
            }
            ReplaceIniSection(content, section.name, texts);
        }
    });
}

} // namespace tilmora
