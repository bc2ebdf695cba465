#include "browser/DefaultBrowserLauncher.h"

#include "browser/BrowserProgram.h"
#include "browser/WindowsArguments.h"

namespace tilmora {

DefaultBrowserLauncher::DefaultBrowserLauncher(Registry& registry, ProcessStarter& starter,
                                               std::chrono::milliseconds readyWait)
    : registry_(registry)
    , starter_(starter)
    , readyWait_(readyWait) {}

void DefaultBrowserLauncher::LaunchUrl(const std::string& address, LauncherUi& ui, LaunchWaits& waits) {
    const std::string program = FindBrowserProgram(registry_);
    if (program == kInvalidProgram) {
        ui.ShowMessage(Failure{FailureKind::NoBrowser, {}, {}});
        return;
    }
    // The address is one quoted argument, so nothing in a query can add
    // arguments or options to the browser's command line.
    const ProcessStart started = starter_.Start(program + " " + QuoteWindowsArgument(address));
    if (started.failure) {
        ui.ShowMessage(*started.failure);
        return;
    }
    // One site after another: a browser still starting up cannot take the next address.
    if (!started.process.Empty() && waits.wholeWaits < kWholeWaitsPerRun &&
        !ui.WaitForProcess(started, readyWait_)) {
        ++waits.wholeWaits;
    }
    ui.ProcessPendingEvents();
    ui.FocusMainWindow();
}

} // namespace tilmora
