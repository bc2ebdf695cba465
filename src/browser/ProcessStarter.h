#pragma once

#include "browser/ProcessHandle.h"
#include "common/Failure.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace tilmora {

// What one start gave: why the program could not be started, or else the started
// process to wait for (perhaps empty, when the start has no process of its own),
// its process id, and the startup-notification id the desktop reports its first
// window by (empty when the program does not take part in startup notification).
struct ProcessStart {
    std::optional<Failure> failure;
    ProcessHandle process;
    std::int64_t processId = 0;
    std::string startupId;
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
