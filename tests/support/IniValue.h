// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/IniText.h"

#include <string>
#include <string_view>
#include <utility>

namespace tilmora::testing_support {

// The value of one key, as a load reads it: the product reads its keys in one pass.
inline std::string ReadIniValue(std::string_view content, std::string_view section, std::string_view key) {
    return std::move(ReadIniValues(content, section, {&key, 1}).front());
}

} // namespace tilmora::testing_support
