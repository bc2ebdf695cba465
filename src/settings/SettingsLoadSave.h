// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "search/SearchSelection.h"
#include "settings/SettingsFiles.h"
#include "settings/SettingsUi.h"

namespace tilmora {

// Applies every row of the user file through SetBoxValue, in key-table order.
void LoadCustomSettings(SearchSelection& selection, const SettingsFiles& files);
// Applies every row of the default file but the last; showSaveConfirm stays as it is.
void LoadDefaultSettings(SearchSelection& selection, const SettingsFiles& files);
// Writes every row's key to the user file (as one atomic replacement where the
// platform's storage makes one); warns once on failure. True when saved.
bool SaveCurrentSettings(const SearchSelection& selection, const SettingsFiles& files, SettingsUi& ui);
// Asks when showSaveConfirm is set, and saves on Yes. False when that save failed, and
// so the settings on screen would be lost with the program.
bool ConfirmSaveOnExit(const SearchSelection& selection, const SettingsFiles& files, SettingsUi& ui);

} // namespace tilmora
