#pragma once

#include "browser/ProcessHandle.h"
#include "common/Failure.h"

#include <chrono>
#include <string>

namespace tilmora {

// The window operations the browser launcher needs; the main window supplies them.
class LauncherUi {
public:
    virtual ~LauncherUi() = default;
    // Modal box: the failure's sentence, OK only, no icon, title "Tilmora".
    virtual void ShowMessage(const Failure& failure) = 0;
    virtual void ProcessPendingEvents() = 0;
    // Activates the main window without restoring it when minimised.
    virtual void FocusMainWindow() = 0;
    // Runs the event loop until the process has ended or `timeout` has passed,
    // so the windows keep answering meanwhile; true when the process ended.
    virtual bool WaitForProcess(const ProcessHandle& process, std::chrono::milliseconds timeout) = 0;
};

} // namespace tilmora
