// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/SettingsProfile.h"

#include <QString>
#include <filesystem>

namespace tilmora {

// The sentence that tells why the settings could not be saved to the user's settings
// file `file`, in the user's language.
QString SaveFailureText(const std::filesystem::path& file, const WriteFailure& failure);

} // namespace tilmora
