#include "DefaultSettingsFile.h"

#include "IniText.h"
#include "SettingsStorage.h"

namespace tilmora {

std::string ReadDefaultSetting(const SettingsFiles& files, std::string_view section, std::string_view key) {
    return ReadIniValue(ReadSettingsFile(files.defaultFile).value_or(""), section, key);
}

} // namespace tilmora
