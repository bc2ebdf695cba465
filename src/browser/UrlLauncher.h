#pragma once

#include "browser/LaunchWaits.h"
#include "browser/LauncherUi.h"

#include <string>

namespace tilmora {

// Opens one address in the user's default browser, or tells the user why not.
// The launches of one run share `waits`.
class UrlLauncher {
public:
    virtual ~UrlLauncher() = default;
    virtual void LaunchUrl(const std::string& address, LauncherUi& ui, LaunchWaits& waits) = 0;
};

} // namespace tilmora
