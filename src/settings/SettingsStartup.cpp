// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsStartup.h"

#include "settings/SettingsLoadSave.h"
#include "settings/SettingsProfile.h"

#include <system_error>

namespace tilmora {

void LoadStartupSettings(SearchSelection& selection, const SettingsFiles& files) {
    ClearStaleSaveFile(files.userFile);
    std::error_code error;
    // A link whose file is not there yet holds no settings either. Any other file, even one
    // that cannot be read, is the user's, and loads as it always has.
    if (std::filesystem::exists(files.userFile, error) || error) {
        LoadCustomSettings(selection, files);
    } else {
        LoadDefaultSettings(selection, files);
    }
}

} // namespace tilmora
