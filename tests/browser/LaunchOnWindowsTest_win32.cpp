// SPDX-License-Identifier: GPL-3.0-or-later
// The launcher on the system's registry and process start: the browser key
// names the recording stub, which reports the arguments it was given.
#include "WindowsLaunchSupport_win32.h"
#include "browser/SystemBrowserLauncher.h"

#include <gtest/gtest.h>
#include <optional>
#include <thread>
#include <windows.h>

namespace tilmora {
namespace {

using testing_support::Argv;
using testing_support::ArgvRecording;
using testing_support::RandomArgument;
using testing_support::RecorderProgram;

// The command is this key's default value, which is why the calls below pass a null value name.
constexpr const char* kCommandKey = "http\\shell\\open\\command";

class CountingUi : public LauncherUi {
public:
    void ShowMessage(const Failure& failure) override { messages.push_back(failure); }
    void ProcessPendingEvents() override { ++events; }
    void FocusMainWindow() override { ++focuses; }
    // The core's own wait: the window's wait runs the event loop meanwhile.
    bool WaitForProcess(const ProcessStart& started, std::chrono::milliseconds cap) override {
        ++waits;
        return WaitForSingleObject(reinterpret_cast<HANDLE>(started.process.Get()),
                                   static_cast<DWORD>(cap.count())) == WAIT_OBJECT_0;
    }
    bool RunAside(std::function<void()> work, std::chrono::milliseconds) override {
        work();
        return true;
    }
    bool Ending() const override { return false; }

    std::vector<Failure> messages;
    int events = 0;
    int focuses = 0;
    int waits = 0;
};

// Gives nothing when the value is missing or cannot be read as text into the buffer, so the
// fixture can tell "no command" from an empty one.
std::optional<std::string> RegisteredCommand() {
    char command[4096] = {};
    DWORD size = sizeof command;
    if (RegGetValueA(HKEY_CLASSES_ROOT, kCommandKey, nullptr, RRF_RT_REG_SZ, nullptr, command, &size) !=
        ERROR_SUCCESS) {
        return std::nullopt;
    }
    return command;
}

// A failed ASSERT_EQ returns from this helper only, not from its caller. It also needs a void
// function, so the fixture's constructor could not hold it directly.
void RegisterCommand(const std::string& command) {
    HKEY key = nullptr;
    ASSERT_EQ(
        RegCreateKeyExA(HKEY_CLASSES_ROOT, kCommandKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr),
        ERROR_SUCCESS);
    // The size of a REG_SZ value counts its terminating NUL, hence the added one.
    EXPECT_EQ(RegSetValueExA(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(command.c_str()),
                             static_cast<DWORD>(command.size() + 1)),
              ERROR_SUCCESS);
    RegCloseKey(key);
}

// The prefix's own browser key is put back afterwards.
class LaunchOnWindows : public testing::Test {
protected:
    // The program path is quoted in case it holds spaces, and the address takes the place of %1.
    LaunchOnWindows() { RegisterCommand("\"" + RecorderProgram() + "\" \"%1\""); }
    ~LaunchOnWindows() override {
        RegDeleteTreeA(HKEY_CLASSES_ROOT, kCommandKey);
        // With no earlier command the key simply stays deleted.
        if (saved_) {
            RegisterCommand(*saved_);
        }
    }

    const std::optional<std::string> saved_ = RegisteredCommand();
    ArgvRecording recording_;
    CountingUi ui_;
    const std::unique_ptr<UrlLauncher> launcher_ = MakeSystemBrowserLauncher();
};

// The registry's command takes one address ("%1"): one start for each, each waited for.
TEST_F(LaunchOnWindows, EveryAddressReachesTheBrowserByteForByteOneAfterAnother) {
    std::mt19937 random(20261222);
    std::vector<std::string> addresses;
    for (int i = 0; i < 40; ++i) {
        addresses.push_back("http://example.com/?q=" + RandomArgument(random));
    }
    launcher_->LaunchUrls(addresses, ui_);
    // Each launch waited until its stub had written its record and ended.
    ASSERT_EQ(recording_.Records().size(), addresses.size());
    EXPECT_TRUE(ui_.messages.empty());
    EXPECT_EQ(ui_.waits, 40);
    EXPECT_EQ(ui_.events, 40);
    EXPECT_EQ(ui_.focuses, 40);
    std::vector<std::string> reached;
    for (const Argv& argv : recording_.Records()) {
        ASSERT_EQ(argv.size(), 2u);
        EXPECT_EQ(argv[0], RecorderProgram());
        reached.push_back(argv[1]);
    }
    EXPECT_EQ(reached, addresses);
}

TEST_F(LaunchOnWindows, WithoutTheKeyTellsTheUserAndStartsNothing) {
    ASSERT_EQ(RegDeleteTreeA(HKEY_CLASSES_ROOT, kCommandKey), ERROR_SUCCESS);
    ASSERT_FALSE(RegisteredCommand());
    launcher_->LaunchUrls({"http://example.com/"}, ui_);
    EXPECT_EQ(ui_.messages, (std::vector<Failure>{{FailureKind::NoBrowser, {}, {}}}));
    EXPECT_EQ(ui_.events, 0);
    EXPECT_EQ(ui_.focuses, 0);
    EXPECT_EQ(ui_.waits, 0);
    // A stub would have written its record well within this time.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_TRUE(recording_.Records().empty());
}

TEST_F(LaunchOnWindows, ProgramThatCannotStartIsReportedWithItsReason) {
    RegisterCommand("\"C:\\nowhere\\browser.exe\" \"%1\"");
    launcher_->LaunchUrls({"http://example.com/"}, ui_);
    ASSERT_EQ(ui_.messages.size(), 1u);
    EXPECT_EQ(ui_.messages[0].kind, FailureKind::ProgramNotStarted);
    EXPECT_EQ(ui_.messages[0].arguments, std::vector<std::string>{"C:\\nowhere\\browser.exe"});
    EXPECT_EQ(ui_.messages[0].error.category(), std::system_category());
    EXPECT_NE(ui_.messages[0].error.value(), 0);
    EXPECT_EQ(ui_.focuses, 0);
}

// The system takes a command line of up to 32,767 characters with its NUL: the longest
// reaches the browser whole, one more is the user's too-long address.
TEST_F(LaunchOnWindows, AddressUpToTheSystemsLimitReachesTheBrowserAndALongerOneIsTooLong) {
    const std::size_t around = RecorderProgram().size() + std::string("\"\" \"\"").size();
    const std::string longest = "http://example.com/?q=" + std::string(32766 - around - 22, 'a');
    launcher_->LaunchUrls({longest}, ui_);
    ASSERT_TRUE(ui_.messages.empty());
    ASSERT_EQ(recording_.Records().size(), 1u);
    EXPECT_EQ(recording_.Records()[0].at(1), longest);

    launcher_->LaunchUrls({longest + "a"}, ui_);
    EXPECT_EQ(ui_.messages, (std::vector<Failure>{{FailureKind::AddressTooLong, {}, {}}}));
    EXPECT_EQ(ui_.focuses, 1);
    EXPECT_EQ(recording_.Records().size(), 1u);
}

} // namespace
} // namespace tilmora
