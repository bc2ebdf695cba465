// SPDX-License-Identifier: GPL-3.0-or-later
// The launch's wait for a started browser on Windows, started through the system's
// process start: stub browsers that hand over and end, that make their first window only
// once the test says so, or that make none and run on.
#include "ArgvRecording.h"
#include "StubBrowsers.h"
#include "TestApplication.h"
#include "browser/ProcessStarter.h"
#include "browserwait/BrowserWait.h"

#include <QTimer>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <windows.h>

namespace tilmora {
namespace {

using namespace std::chrono_literals;
using testing_support::Argv;
using testing_support::ArgvRecording;
using testing_support::ConsoleStubProgram;
using testing_support::LateWindowProgram;
using testing_support::RecorderProgram;

// Far longer than any start takes: a wait that answers has seen its sign, not its bound.
constexpr std::chrono::milliseconds kLongCap = 60s;

// A started stub, ended with the test whatever it did.
class StartedStub {
public:
    explicit StartedStub(const std::vector<std::string>& argv)
        : start_(MakeSystemProcessStarter()->Start(CommandLine(argv))) {}
    ~StartedStub() {
        if (!start_.process.Empty()) {
            TerminateProcess(Handle(), 0);
            WaitForSingleObject(Handle(), INFINITE);
        }
    }
    StartedStub(const StartedStub&) = delete;
    StartedStub& operator=(const StartedStub&) = delete;

    const ProcessStart& Start() const { return start_; }
    bool Running() const { return WaitForSingleObject(Handle(), 0) == WAIT_TIMEOUT; }

private:
    // Every word quoted: the stubs' words hold no quotes of their own.
    static std::string CommandLine(const std::vector<std::string>& argv) {
        std::string line;
        for (const std::string& word : argv) {
            line += (line.empty() ? "\"" : " \"") + word + "\"";
        }
        return line;
    }
    HANDLE Handle() const { return reinterpret_cast<HANDLE>(start_.process.Get()); }

    ProcessStart start_;
};

// A named event that the late-window stub waits on before it makes its window.
class GoSignal {
public:
    GoSignal()
        : name_("Local\\tilmora-window-go-" + std::to_string(GetCurrentProcessId()))
        , event_(CreateEventA(nullptr, TRUE, FALSE, name_.c_str())) {}
    ~GoSignal() { CloseHandle(event_); }
    GoSignal(const GoSignal&) = delete;
    GoSignal& operator=(const GoSignal&) = delete;

    const std::string& Name() const { return name_; }
    void Set() const { SetEvent(event_); }

private:
    std::string name_;
    HANDLE event_;
};

class BrowserWaitOnWindows : public UiTest {
protected:
    ArgvRecording recording_;
};

TEST_F(BrowserWaitOnWindows, AnswersOnceABrowserThatKeepsRunningWaitsForInputOnItsFirstWindow) {
    const GoSignal go;
    const Argv argv = {LateWindowProgram(), "window", go.Name()};
    const StartedStub stub(argv);
    ASSERT_FALSE(stub.Start().failure);
    // From inside the wait, several of its asks after the start: a wait that answered
    // before the window has returned before the stub was let make it.
    QTimer letGo;
    letGo.setSingleShot(true);
    QObject::connect(&letGo, &QTimer::timeout, [&go] { go.Set(); });
    letGo.start(500ms);

    EXPECT_TRUE(WaitForBrowser(stub.Start(), kLongCap));
    EXPECT_EQ(recording_.Records(), std::vector<Argv>{argv}) << "the wait answered before the window";
    EXPECT_TRUE(stub.Running()) << "answered by the stub's end, not by its window";
}

TEST_F(BrowserWaitOnWindows, AnswersWhenTheStartedProgramHandsOverAndEnds) {
    const Argv argv = {RecorderProgram(), "http://example.com/"};
    const StartedStub stub(argv);
    ASSERT_FALSE(stub.Start().failure);

    EXPECT_TRUE(WaitForBrowser(stub.Start(), kLongCap));
    EXPECT_EQ(recording_.Records(), std::vector<Argv>{argv});
    EXPECT_FALSE(stub.Running());
}

struct NeverReady {
    const char* name;
    std::string (*program)();
};

void PrintTo(const NeverReady& never, std::ostream* out) {
    *out << never.name;
}

// The system's input wait answers "not yet" for a window program with no window, and
// fails at once for a console program, which has no message queue: neither is a sign, so
// the wait runs to its bound, as for a browser whose window never comes.
class NoWindowNorEnd : public BrowserWaitOnWindows, public testing::WithParamInterface<NeverReady> {};

TEST_P(NoWindowNorEnd, RunsToItsBound) {
    const StartedStub stub({GetParam().program(), "none"});
    ASSERT_FALSE(stub.Start().failure);

    EXPECT_FALSE(WaitForBrowser(stub.Start(), 2s));
    EXPECT_TRUE(stub.Running());
}

INSTANTIATE_TEST_SUITE_P(Programs, NoWindowNorEnd,
                         testing::Values(NeverReady{"WindowProgram", LateWindowProgram},
                                         NeverReady{"ConsoleProgram", ConsoleStubProgram}),
                         [](const auto& never) { return std::string(never.param.name); });

} // namespace
} // namespace tilmora
