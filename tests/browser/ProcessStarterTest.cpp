// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/ProcessStarter.h"

#include "BrowserFixture.h"
#include "FailureDescription.h"
#include "browser/WindowsArguments.h"

#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <poll.h>
#include <random>
#include <sys/wait.h>
#include <thread>

namespace tilmora {
namespace {

namespace fs = std::filesystem;
using Launches = std::vector<std::vector<std::string>>;

std::string CommandLine(const fs::path& entry, const std::string& address) {
    return "\"" + entry.string() + "\" " + QuoteWindowsArgument(address);
}

// The pid a pidfd stands for, as the kernel reports it.
long PidOf(const ProcessHandle& process) {
    std::ifstream info("/proc/self/fdinfo/" + std::to_string(process.Get()));
    for (std::string line; std::getline(info, line);) {
        if (line.starts_with("Pid:")) {
            return std::stol(line.substr(4));
        }
    }
    return 0;
}

TEST(SystemProcessStarter, StartsTheEntryDetachedInASessionOfItsOwnAndHandsBackItsOwnProcess) {
    testing_support::BrowserFixture desktop;
    const fs::path stat = desktop.Root() / "stat";
    // A file this program has open, as a settings file or a socket may be, must not reach the browser.
    const int ownFile = open("/dev/null", O_RDONLY);
    ASSERT_GE(ownFile, 0);
    // The started shell writes its process and session IDs (fields 1 and 6),
    // what its standard input is, and whether it holds the file; then it waits
    // for the test to let it end.
    desktop.WriteFile(
        "browser",
        "#!/bin/sh\n{ cut -d' ' -f1,6 /proc/$$/stat; readlink /proc/$$/fd/0; test -e /proc/$$/fd/" +
            std::to_string(ownFile) + " && echo held || echo closed; } > " + stat.string() + ".part && mv " +
            stat.string() + ".part " + stat.string() + "\nwhile [ ! -e " + (desktop.Root() / "end").string() +
            " ]; do sleep 0.05; done\n",
        true);
    const fs::path entry = desktop.RegisterBrowser((desktop.Root() / "browser").string() + " %u");
    ProcessStart started = MakeSystemProcessStarter()->Start(CommandLine(entry, "http://h/"));
    close(ownFile);
    ASSERT_EQ(started.failure, std::nullopt);
    ASSERT_FALSE(started.process.Empty());
    // Nothing for this program to reap: the browser is not its child.
    errno = 0;
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
    for (int i = 0; i < 1000 && !fs::exists(stat); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::ifstream in(stat);
    long pid = 0;
    long session = -1;
    std::string input;
    std::string held;
    ASSERT_TRUE(in >> pid >> session >> input >> held);
    EXPECT_EQ(pid, session);
    EXPECT_EQ(input, "/dev/null");
    EXPECT_EQ(held, "closed");
    EXPECT_EQ(PidOf(started.process), pid);
    // The handle tells when the browser has ended, and not before.
    pollfd ended{static_cast<int>(started.process.Get()), POLLIN, 0};
    EXPECT_EQ(poll(&ended, 1, 0), 0);
    desktop.WriteFile("end", "");
    EXPECT_EQ(poll(&ended, 1, 10000), 1);
}

TEST(SystemProcessStarter, NamesTheEntryAndTheReasonWhenItCannotStartAndStartsNothing) {
    testing_support::BrowserFixture desktop;
    desktop.ApplyToThisProcess();
    const fs::path entry = desktop.RegisterRecordingBrowser();
    fs::create_directories(desktop.Root() / "folder.desktop");
    struct Case {
        fs::path entry;
        std::string address;
        std::string described;
    };
    const Case cases[] = {
        {desktop.Root() / "missing.desktop", "http://h/",
         "BrowserNotAnEntry | " + (desktop.Root() / "missing.desktop").string()},
        {desktop.Root() / "folder.desktop", "http://h/",
         "BrowserNotAnEntry | " + (desktop.Root() / "folder.desktop").string()},
        // Past the kernel's limit on one argument: the address's fault, not the browser's.
        {entry, std::string(1 << 20, 'a'), "AddressTooLong"},
    };
    for (const auto& c : cases) {
        const ProcessStart started = MakeSystemProcessStarter()->Start(CommandLine(c.entry, c.address));
        ASSERT_TRUE(started.failure.has_value()) << c.entry;
        EXPECT_EQ(testing_support::Describe(*started.failure), c.described);
        EXPECT_TRUE(started.process.Empty());
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(desktop.RecordedLaunches(), Launches{});
}

// Quoted for the command line, through GIO's field codes and its quoting of
// the Exec line: any text without NUL still reaches the browser as one argument.
TEST(SystemProcessStarter, AnyBytesReachTheBrowserAsOneArgumentUnchanged) {
    testing_support::BrowserFixture desktop;
    desktop.ApplyToThisProcess();
    const fs::path entry = desktop.RegisterRecordingBrowser();
    std::mt19937 random(20261222);
    // Mostly the characters that quoting rules care about, so that runs of them meet.
    const std::string special = "\\\" \t\"'$`%\\x";
    Launches expected;
    const auto starter = MakeSystemProcessStarter();
    for (int round = 0; round < 60; ++round) {
        std::string argument(random() % 40, ' ');
        for (char& c : argument) {
            c = random() % 2 == 0 ? special[random() % special.size()]
                                  : static_cast<char>(1 + random() % 255);
        }
        // An address, as a search gives: GIO would turn a file: address into a path.
        argument = "http://h/?q=" + argument;
        ProcessStart started = starter->Start(CommandLine(entry, argument));
        ASSERT_EQ(started.failure, std::nullopt);
        pollfd ended{static_cast<int>(started.process.Get()), POLLIN, 0};
        poll(&ended, 1, 10000);
        expected.push_back({argument});
    }
    EXPECT_EQ(desktop.RecordedLaunches(), expected);
}

} // namespace
} // namespace tilmora
