// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace tilmora::testing_support {

// The Windows stub browsers, beside the test program that starts them: every program
// of the build is made into one folder.

// recording-browser.cpp: records its argv and ends at once, as a browser that hands
// its address to one already running.
std::string RecorderProgram();
// late-window-browser.cpp as a window program, as browsers are, and as a console
// program, which has no message queue.
std::string LateWindowProgram();
std::string ConsoleStubProgram();

} // namespace tilmora::testing_support
