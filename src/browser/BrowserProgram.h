// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "browser/Registry.h"

#include <string>
#include <string_view>

namespace tilmora {

inline constexpr std::string_view kBrowserCommandKey = "http\\shell\\open\\command";
inline constexpr std::string_view kInvalidProgram = "Invalid";

// The program part of the command registered for opening web addresses: the
// first value's text up to and including its first double quote after the
// first character; "Invalid" when there is none.
std::string FindBrowserProgram(Registry& registry);

} // namespace tilmora
