// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "browser/ProcessStarter.h"
#include "browser/Registry.h"
#include "browser/UrlLauncher.h"

#include <chrono>
#include <memory>
#include <optional>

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
// How long the look-up of the default browser may take. It reads the desktop's folders of
// programs, which takes milliseconds; a folder whose links lead back into it can keep it
// going for ever.
inline constexpr std::chrono::milliseconds kLookUpBound{5000};

// Starts the browser registered for web addresses, looking it up afresh for each run, so a
// change of the default browser applies at the next search. A browser that takes a list
// of addresses gets the run's addresses in as few starts as its command line carries;
// any other gets one address in each start. Each start is waited for a while.
class DefaultBrowserLauncher : public UrlLauncher {
public:
    DefaultBrowserLauncher(std::unique_ptr<Registry> registry, std::unique_ptr<ProcessStarter> starter,
                           std::chrono::milliseconds readyWait = kReadyWait,
                           std::chrono::milliseconds lookUpBound = kLookUpBound);
    void LaunchUrls(const std::vector<std::string>& addresses, LauncherUi& ui) override;

private:
    struct LookUp;

    // The program part of the browser's command, or nothing when the look-up passed its bound.
    std::optional<std::string> LookUpProgram(LauncherUi& ui);
    // Starts the program with the addresses and waits for it; false when it failed to start.
    bool Start(const std::string& program, const std::vector<std::string>& addresses, LauncherUi& ui,
               int& wholeWaits);

    // Shared with a look-up that may outlive its bound and this launcher.
    std::shared_ptr<Registry> registry_;
    std::shared_ptr<LookUp> lookUp_;
    std::unique_ptr<ProcessStarter> starter_;
    std::chrono::milliseconds readyWait_;
    std::chrono::milliseconds lookUpBound_;
};

} // namespace tilmora
