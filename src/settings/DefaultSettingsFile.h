#pragma once

#include "settings/SettingsFiles.h"

#include <string>
#include <string_view>

namespace tilmora {

// ModINI2: one value of the default settings file, which nothing ever writes.
std::string ReadDefaultSetting(const SettingsFiles& files, std::string_view section, std::string_view key);

} // namespace tilmora
