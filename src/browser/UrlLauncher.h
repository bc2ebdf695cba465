#pragma once

#include "browser/LauncherUi.h"
#include "browser/WholeWaitCount.h"

#include <string>

namespace tilmora {

// Opens one address in the user's default browser, or tells the user why not.
// The launches of one run share `wholeWaits`.
class UrlLauncher {
public:
    virtual ~UrlLauncher() = default;
    virtual void LaunchUrl(const std::string& address, LauncherUi& ui, WholeWaitCount& wholeWaits) = 0;
};

} // namespace tilmora
