/*
 * Single-key reads and writes of the user's settings file: a read that fails gives empty text to
 * the INI parser, while a write edits the whole text inside UpdateSettingsFile.
 */
#include "UserSettingsFile.h"

#include "IniText.h"

namespace tilmora {

std::string ReadSetting(const SettingsFiles& files, std::string_view section, std::string_view key) {
    return ReadIniValue(ReadSettingsFile(files.userFile).value_or(""), section, key);
}

WriteError WriteSetting(const SettingsFiles& files, std::string_view section, std::string_view key,
                        std::string_view value) {
    return UpdateSettingsFile(files.userFile,
                              [&](std::string& content) { WriteIniValue(content, section, key, value); });
}

} // namespace tilmora
