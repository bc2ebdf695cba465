#pragma once

#include "browser/ProcessHandle.h"
#include "common/Failure.h"

#include <memory>
#include <optional>
#include <string>

namespace tilmora {

// What one start gave: why the program could not be started, or else the started process to wait for
// (perhaps empty, when the start has no process of its own).
struct ProcessStart {
    std::optional<Failure> failure;
    ProcessHandle process;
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
