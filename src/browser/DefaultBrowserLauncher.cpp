#include "DefaultBrowserLauncher.h"

#include "BrowserProgram.h"
#include "WindowsArguments.h"

namespace tilmora {

DefaultBrowserLauncher::DefaultBrowserLauncher(Registry& registry, ProcessStarter& starter)
    : registry_(registry)
    , starter_(starter) {}

void DefaultBrowserLauncher::LaunchUrl(const std::string& address, LauncherUi& ui) {
    const std::string program = FindBrowserProgram(registry_);
    if (program == kInvalidProgram) {
        ui.ShowMessage(std::string(kNoBrowserMessage));
        return;
    }
    // The address is one quoted argument, so nothing in a query can add
    // arguments or options to the browser's command line.
    if (const auto failure = starter_.Start(program + " " + QuoteWindowsArgument(address))) {
        ui.ShowMessage("Unable to open URL. " + *failure);
        return;
    }
    ui.ProcessPendingEvents();
    ui.FocusMainWindow();
}

} // namespace tilmora
