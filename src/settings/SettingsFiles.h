// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

namespace tilmora {

// Where the two settings files lie; worked out once at start and handed in.
struct SettingsFiles {
    std::filesystem::path userFile;    // read and written
    std::filesystem::path defaultFile; // only ever read
};

} // namespace tilmora
