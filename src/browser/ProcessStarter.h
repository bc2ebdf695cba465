#pragma once

#include "browser/ProcessHandle.h"

#include <memory>
#include <optional>
#include <string>

namespace tilmora {

// What one start gave: a sentence naming the program and the system's reason
// why it could not be started, or else the started process to wait for
// (perhaps empty, when the start has no process of its own).
struct ProcessStart {
    std::optional<std::string> failure;
    ProcessHandle process;
    // The failure was a command line longer than the system passes to a program.
    bool commandTooLong = false;
};

// Starts a program from a Windows-form command line, detached: it runs on
// after this program, which never has to reap it.
class ProcessStarter {
public:
    virtual ~ProcessStarter() = default;
    virtual ProcessStart Start(const std::string& commandLine) = 0;
};

std::unique_ptr<ProcessStarter> MakeSystemProcessStarter();

} // namespace tilmora
