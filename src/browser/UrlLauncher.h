// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "browser/LauncherUi.h"

#include <string>
#include <vector>

namespace tilmora {

// Opens the addresses of one search run in the user's default browser, in order, or tells
// the user why not.
class UrlLauncher {
public:
    virtual ~UrlLauncher() = default;
    virtual void LaunchUrls(const std::vector<std::string>& addresses, LauncherUi& ui) = 0;
};

} // namespace tilmora
