#pragma once

#include <memory>
#include <optional>
#include <string>

namespace tilmora {

// Starts a program from a Windows-form command line, detached and not waited for.
class ProcessStarter {
public:
    virtual ~ProcessStarter() = default;
    // Nothing once the program runs; otherwise a sentence naming the program
    // and the system's reason why it could not be started.
    virtual std::optional<std::string> Start(const std::string& commandLine) = 0;
};

std::unique_ptr<ProcessStarter> MakeSystemProcessStarter();

} // namespace tilmora
