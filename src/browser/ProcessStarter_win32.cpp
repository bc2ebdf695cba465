#include "ProcessStarter.h"
#include "WindowsArguments.h"

#include <system_error>
#include <windows.h>

namespace tilmora {

namespace {

// Owns a process handle and closes it when it goes.
class ProcessHandle {
public:
    explicit ProcessHandle(HANDLE handle)
        : handle_(handle) {}
    ProcessHandle(const ProcessHandle&) = delete;
    ProcessHandle& operator=(const ProcessHandle&) = delete;
    ~ProcessHandle() {
        if (handle_ != nullptr) {
            CloseHandle(handle_);
        }
    }
    HANDLE get() const { return handle_; }

private:
    HANDLE handle_;
};

// Starts the command line with a normal, activated window and none of this
// program's handles. The new process, or its handle empty and `error` set.
ProcessHandle StartProcess(const std::string& commandLine, DWORD& error) {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION started{};
    // The call may write into the command line, so it gets a copy of its own.
    std::string line = commandLine;
    if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &started)) {
        error = GetLastError();
        return ProcessHandle(nullptr);
    }
    CloseHandle(started.hThread);
    return ProcessHandle(started.hProcess);
}

class CreatingProcessStarter final : public ProcessStarter {
public:
    std::optional<std::string> Start(const std::string& commandLine) override {
        DWORD error = 0;
        // The browser leads its own life: its handle is closed at once.
        if (StartProcess(commandLine, error).get() != nullptr) {
            return std::nullopt;
        }
        return "The program \"" + SplitWindowsCommandLine(commandLine).front() +
               "\" could not be started: " + std::system_category().message(static_cast<int>(error)) + ".";
    }
};

} // namespace

std::unique_ptr<ProcessStarter> MakeSystemProcessStarter() {
    return std::make_unique<CreatingProcessStarter>();
}

} // namespace tilmora
