// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "search/SearchSelection.h"
#include "settings/SettingsFiles.h"

namespace tilmora {

// The settings the program starts with: the user file's, or where the user has none yet, the
// default file's, without saving them. Clears first what a killed save left in the folder.
void LoadStartupSettings(SearchSelection& selection, const SettingsFiles& files);

} // namespace tilmora
