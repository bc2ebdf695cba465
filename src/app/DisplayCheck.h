// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

namespace tilmora {

// Nothing when the program can open its windows; otherwise the sentence that tells
// the user why not. Checked before Qt starts, whose own words for it are a platform
// plugin that "could not be initialized" and an abort.
std::optional<std::string> MissingDisplayMessage();

// The sentence for a display that is named but cannot be reached: a DISPLAY with
// no X server behind it, a Wayland platform with no compositor, no usable plugin.
std::string UnreachableDisplayMessage();

} // namespace tilmora
