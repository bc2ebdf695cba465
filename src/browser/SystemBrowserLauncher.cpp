#include "SystemBrowserLauncher.h"

namespace tilmora {

SystemBrowserLauncher::SystemBrowserLauncher()
    : registry_(MakeSystemRegistry())
    , starter_(MakeSystemProcessStarter())
    , launcher_(*registry_, *starter_) {}

void SystemBrowserLauncher::LaunchUrl(const std::string& address, LauncherUi& ui) {
    launcher_.LaunchUrl(address, ui);
}

} // namespace tilmora
