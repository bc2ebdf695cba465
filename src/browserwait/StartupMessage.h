// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace tilmora {

// Whether a startup-notification message, as the desktop's programs broadcast
// them on the X root window ("remove: ID=..."), ends the startup with this id:
// the launched program has shown its first window, or has given up.
bool EndsStartup(std::string_view message, std::string_view startupId);

} // namespace tilmora
