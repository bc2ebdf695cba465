// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "browser/ProcessHandle.h"
#include "common/Failure.h"

#include <cstddef>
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

// How a program takes addresses: one in each start, or a list in one start, of at most
// `room` bytes of arguments (AddressBatches.h counts them).
struct AddressIntake {
    bool list = false;
    std::size_t room = 0;
};

// Starts a program from a Windows-form command line, detached: it runs on
// after this program, which never has to reap it.
class ProcessStarter {
public:
    virtual ~ProcessStarter() = default;
    virtual ProcessStart Start(const std::string& commandLine) = 0;
    // How the program part of a command line takes addresses. A Windows registry command
    // takes one ("%1"), so one address in each start unless this system's programs say more.
    virtual AddressIntake IntakeOf(const std::string& /*program*/) { return {}; }
};

std::unique_ptr<ProcessStarter> MakeSystemProcessStarter();

} // namespace tilmora
