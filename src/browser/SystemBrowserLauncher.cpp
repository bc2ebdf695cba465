#include "browser/SystemBrowserLauncher.h"

namespace tilmora {

SystemBrowserLauncher::SystemBrowserLauncher()
    : registry_(MakeSystemRegistry())
    , starter_(MakeSystemProcessStarter())
    , launcher_(*registry_, *starter_) {}

void SystemBrowserLauncher::LaunchUrl(const std::string& address, LauncherUi& ui, LaunchWaits& waits) {
    launcher_.LaunchUrl(address, ui, waits);
}

} // namespace tilmora
