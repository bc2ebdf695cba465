#pragma once

#include "browser/ProcessHandle.h"

#include <chrono>

namespace tilmora {

// Runs the event loop until the process has ended or `timeout` has passed;
// true when it ended. Leaves early, false, when the program is ending.
bool WaitForProcessEnd(const ProcessHandle& process, std::chrono::milliseconds timeout);

} // namespace tilmora
