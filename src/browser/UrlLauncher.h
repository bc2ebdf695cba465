#pragma once

#include "LauncherUi.h"

#include <string>

namespace tilmora {

// Opens one address in the user's default browser, or tells the user why not.
class UrlLauncher {
public:
    virtual ~UrlLauncher() = default;
    virtual void LaunchUrl(const std::string& address, LauncherUi& ui) = 0;
};

} // namespace tilmora
