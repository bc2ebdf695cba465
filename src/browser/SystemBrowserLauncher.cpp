/*
 * Joins the system's registry and process starter into one launcher; launcher_ is built from both,
 * so they must be declared before it.
 */
#include "browser/SystemBrowserLauncher.h"

namespace tilmora {

SystemBrowserLauncher::SystemBrowserLauncher(std::chrono::milliseconds readyWait)
    : registry_(MakeSystemRegistry())
    , starter_(MakeSystemProcessStarter())
    , launcher_(*registry_, *starter_, readyWait) {}

void SystemBrowserLauncher::LaunchUrl(const std::string& address, LauncherUi& ui, LaunchWaits& waits) {
    launcher_.LaunchUrl(address, ui, waits);
}

} // namespace tilmora
