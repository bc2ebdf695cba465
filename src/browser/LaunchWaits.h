#pragma once

#include <chrono>

namespace tilmora {

// How long a launch waits for the process it started: a browser that is
// already running takes the address and its new process ends within tenths of
// a second; one that was not running is starting up meanwhile, and the next
// address would find it unable to take it.
inline constexpr std::chrono::milliseconds kLaunchWait{2000};
// A handler whose starts keep running (a terminal, a browser with a process per
// window) would make every launch wait its whole time: after this many such
// waits, the rest of the run does not wait.
inline constexpr int kWholeWaitsPerRun = 2;

// What the launches of one search run share.
struct LaunchWaits {
    int wholeWaits = 0; // waits that ran their whole time
};

} // namespace tilmora
