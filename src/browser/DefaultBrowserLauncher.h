#pragma once

#include "browser/ProcessStarter.h"
#include "browser/Registry.h"
#include "browser/UrlLauncher.h"

#include <chrono>
#include <memory>

namespace tilmora {

// How long a launch waits at most for the program it started. A browser that
// is already running takes the address and its new process ends within tenths
// of a second; one that was not running takes the address queued while it
// starts, and gives queued addresses out of order or loses one. So the launch
// waits for its first window, which a loaded machine can take seconds to show;
// this bound only keeps a start that never shows one from holding the run.
inline constexpr std::chrono::milliseconds kReadyWait{15000};
// A handler that neither ends nor shows a window that the desktop reports
// would make every launch wait its whole time: after this many such waits, the
// rest of the run does not wait.
inline constexpr int kWholeWaitsPerRun = 1;

// Starts the browser registered for web addresses with one address, looking it
// up afresh each time, so a change of the default browser applies at once;
// then waits a while for the started process.
class DefaultBrowserLauncher : public UrlLauncher {
public:
    DefaultBrowserLauncher(std::unique_ptr<Registry> registry, std::unique_ptr<ProcessStarter> starter,
                           std::chrono::milliseconds readyWait = kReadyWait);
    void LaunchUrl(const std::string& address, LauncherUi& ui, WholeWaitCount& wholeWaits) override;

private:
    std::unique_ptr<Registry> registry_;
    std::unique_ptr<ProcessStarter> starter_;
    std::chrono::milliseconds readyWait_;
};

} // namespace tilmora
