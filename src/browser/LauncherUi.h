// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "browser/ProcessStarter.h"
#include "common/Failure.h"

#include <chrono>
#include <functional>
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
    // Runs the event loop until the started process has ended, or it is a
    // program that keeps running and has shown its first window, or `cap` has
    // passed; the windows keep answering meanwhile. False when `cap` passed.
    virtual bool WaitForProcess(const ProcessStart& started, std::chrono::milliseconds cap) = 0;
    // Runs `work` on a thread of its own and the event loop meanwhile, as a wait for a
    // process does, until the work is done or `bound` has passed. False when `bound`
    // passed: the work then goes on by itself, so it must own what it uses.
    virtual bool RunAside(std::function<void()> work, std::chrono::milliseconds bound) = 0;
    // True once the program is ending; a run then stops before its next start.
    virtual bool Ending() const = 0;
};

} // namespace tilmora
