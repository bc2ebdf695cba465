// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/SettingsFiles.h"

#include <string>

namespace tilmora {

// The files the program finds from its own folder: beside it in a build tree, in the install
// layout's folders relative to it once installed, so an install under any prefix finds its
// own. Both need the application object.

// Where the popup program lies: beside the program, else in the helper folder. When neither
// holds it, the installed place, for the message.
std::string PopupHelperPath();

// Where the two settings files lie for this run: the user's config folder, and Default.ini
// beside the program or in the data folder.
SettingsFiles ProgramSettingsFiles();

} // namespace tilmora
