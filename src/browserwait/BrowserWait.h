// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "browser/ProcessStarter.h"

#include <chrono>

namespace tilmora {

// Runs the event loop until the started process has ended, or it keeps running
// and its first window is up (FirstWindowWatch.h), or `cap` has passed; false
// when `cap` passed.
bool WaitForBrowser(const ProcessStart& started, std::chrono::milliseconds cap);

} // namespace tilmora
