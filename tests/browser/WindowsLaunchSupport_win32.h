// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ArgvRecording.h"
#include "StubBrowsers.h"

#include <random>
#include <string>

namespace tilmora::testing_support {

// Random text without NUL, mostly of the characters that the argument rules care
// about, so that runs of them meet.
std::string RandomArgument(std::mt19937& random);

} // namespace tilmora::testing_support
