#pragma once

#include "browser/DefaultBrowserLauncher.h"

#include <memory>

namespace tilmora {

// The launcher the program uses: over this system's registry and process start.
class SystemBrowserLauncher : public UrlLauncher {
public:
    explicit SystemBrowserLauncher(std::chrono::milliseconds readyWait = kReadyWait);
    void LaunchUrl(const std::string& address, LauncherUi& ui, LaunchWaits& waits) override;

private:
    std::unique_ptr<Registry> registry_;
    std::unique_ptr<ProcessStarter> starter_;
    DefaultBrowserLauncher launcher_;
};

} // namespace tilmora
