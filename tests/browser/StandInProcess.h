// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "browser/ProcessHandle.h"

namespace tilmora::testing_support {

// A handle of the platform's own kind that its ProcessHandle can close, to stand
// in for a started process where the test waits on nothing real.
ProcessHandle StandInProcess();

} // namespace tilmora::testing_support
