#pragma once

#include <chrono>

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

// What the launches of one search run share.
struct LaunchWaits {
    int wholeWaits = 0; // waits that ran their whole time
};

} // namespace tilmora
