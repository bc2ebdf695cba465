// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/SettingsFiles.h"
#include "settings/SettingsProfile.h"

#include <string>
#include <string_view>

namespace tilmora::testing_support {

// One value of the user settings file, read or written alone: the form the Windows
// profile calls take, against which the batched loads and saves are compared. Reads
// never fail: whatever is missing or unreadable reads as the empty text.
std::string ReadSetting(const SettingsFiles& files, std::string_view section, std::string_view key);

// One complete, atomic access; the error says why nothing was written.
WriteError WriteSetting(const SettingsFiles& files, std::string_view section, std::string_view key,
                        std::string_view value);

} // namespace tilmora::testing_support
