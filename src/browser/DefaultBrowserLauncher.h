#pragma once

#include "browser/ProcessStarter.h"
#include "browser/Registry.h"
#include "browser/UrlLauncher.h"

namespace tilmora {

// Starts the browser registered for web addresses with one address, looking it
// up afresh each time, so a change of the default browser applies at once;
// then waits a while for the started process (see LaunchWaits.h).
class DefaultBrowserLauncher : public UrlLauncher {
public:
    DefaultBrowserLauncher(Registry& registry, ProcessStarter& starter,
                           std::chrono::milliseconds readyWait = kReadyWait);
    void LaunchUrl(const std::string& address, LauncherUi& ui, LaunchWaits& waits) override;

private:
    Registry& registry_;
    ProcessStarter& starter_;
    std::chrono::milliseconds readyWait_;
};

} // namespace tilmora
