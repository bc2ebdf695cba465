// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/ProcessStarter.h"
#include "browser/WindowsArguments.h"

#include <system_error>
#include <windows.h>

namespace tilmora {

namespace {

// CreateProcess takes a command line of at most this many characters, its ending NUL included.
constexpr int kLongestCommandLine = 32767;

bool TooLongToStart(const std::string& commandLine) {
    return MultiByteToWideChar(CP_ACP, 0, commandLine.c_str(), -1, nullptr, 0) > kLongestCommandLine;
}

// Starts the command line with a normal, activated window and none of this
// program's handles; the launch waits on the process handle it returns.
class CreatingProcessStarter final : public ProcessStarter {
public:
    ProcessStart Start(const std::string& commandLine) override {
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESHOWWINDOW;
        startup.wShowWindow = SW_SHOWNORMAL;
        // The system's reason for it names a parameter, not the address the user's query made too long.
        if (TooLongToStart(commandLine)) {
            return {Failure{FailureKind::AddressTooLong, {}, {}}, {}, 0, {}};
        }
        PROCESS_INFORMATION started{};
        // The call may write into the command line, so it gets a copy of its own.
        std::string line = commandLine;
        if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                            &started)) {
            const std::error_code error(static_cast<int>(GetLastError()), std::system_category());
            return {Failure{FailureKind::ProgramNotStarted,
                            {SplitWindowsCommandLine(commandLine).front()},
                            error},
                    {},
                    0,
                    {}};
        }
        CloseHandle(started.hThread);
        return {std::nullopt,
                ProcessHandle(reinterpret_cast<ProcessHandle::Native>(started.hProcess)),
                started.dwProcessId,
                {}};
    }
};

} // namespace

std::unique_ptr<ProcessStarter> MakeSystemProcessStarter() {
    return std::make_unique<CreatingProcessStarter>();
}

} // namespace tilmora
