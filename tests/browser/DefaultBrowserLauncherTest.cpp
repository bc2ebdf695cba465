/*
 * Drives the launcher with a user interface and a process starter that append what they are asked
 * to do to one shared log. Comparing that log with an expected list checks both which steps happen
 * and their order: start, wait, pending events, focus, or a message in their place. The registry
 * is held in memory, and no real browser is started. The count of waits lives in the fixture and
 * passes from one launch to the next, as it would within one run.
 */
#include "browser/DefaultBrowserLauncher.h"

#include "FailureDescription.h"
#include "InMemoryRegistry.h"
#include "StandInProcess.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace tilmora {
namespace {

using Log = std::vector<std::string>;

class RecordingUi : public LauncherUi {
public:
    explicit RecordingUi(Log& log)
        : log_(log) {}
    void ShowMessage(const Failure& failure) override {
        log_.push_back("message: " + testing_support::Describe(failure));
    }
    void ProcessPendingEvents() override { log_.push_back("events"); }
    void FocusMainWindow() override { log_.push_back("focus"); }
    bool WaitForProcess(const ProcessStart& started, std::chrono::milliseconds cap) override {
        // A start that left no process must not get this far, as there would be nothing to wait
        // for.
        EXPECT_FALSE(started.process.Empty());
        log_.push_back("wait " + std::to_string(cap.count()) + " ms");
        return processEnds;
    }
    // False plays a process that outlives the cap: the wait is reported as used up, without the
    // test spending that time.
    bool processEnds = true;

private:
    Log& log_;
};

class RecordingStarter : public ProcessStarter {
public:
    explicit RecordingStarter(Log& log)
        : log_(log) {}
    ProcessStart Start(const std::string& commandLine) override {
        log_.push_back("start " + commandLine);
        // Two results come from here: a failure with its reason, or, when only hasProcess is
        // false, a start that succeeded but left no process to wait for.
        if (failure || !hasProcess) {
            return {failure, {}, 0, {}};
        }
        return {std::nullopt, testing_support::StandInProcess(), 0, {}};
    }
    std::optional<Failure> failure;
    bool hasProcess = true;

private:
    Log& log_;
};

// The order of the members matters. The log comes first because ui and starter keep references to
// it, and the registry and starter come before the launcher that is built from them.
struct Fixture {
    Log log;
    RecordingUi ui{log};
    RecordingStarter starter{log};
    InMemoryRegistry registry;
    DefaultBrowserLauncher launcher{registry, starter};
    LaunchWaits waits;

    void Launch(const std::string& address) { launcher.LaunchUrl(address, ui, waits); }

    void RegisterBrowser(const std::string& command) {
        registry.SetKey(kClassesRoot, "http\\shell\\open\\command", {TextValue("", command)});
    }
};

TEST(LaunchUrl, StartsTheProgramPartWithTheAddressAsOneQuotedArgument) {
    Fixture f;
    f.RegisterBrowser(R"("C:\Browser\b.exe" -osint -url "%1")");
    f.Launch(R"(http://h/q?x="a b"&c\)");
    EXPECT_EQ(f.log, (Log{R"(start "C:\Browser\b.exe" "http://h/q?x=\"a b\"&c\\")", "wait 15000 ms", "events",
                          "focus"}));
}

TEST(LaunchUrl, WithoutABrowserTellsTheUserAndStartsNothing) {
    Fixture f;
    // Without a quote after its first character the command names no program, so this counts as
    // having no browser.
    f.RegisterBrowser(R"(C:\browser.exe %1)");
    f.Launch("http://h/");
    EXPECT_EQ(f.log, (Log{"message: NoBrowser"}));
}

TEST(LaunchUrl, ProgramThatCannotStartIsReportedWithItsReason) {
    Fixture f;
    f.RegisterBrowser(R"("/gone/browser" "%1")");
    f.starter.failure = Failure{FailureKind::BrowserNotStarted, {"/gone/browser", "it is missing"}, {}};
    f.Launch("http://h/");
    EXPECT_EQ(f.log, (Log{R"(start "/gone/browser" "http://h/")",
                          "message: BrowserNotStarted | /gone/browser | it is missing"}));
}

TEST(LaunchUrl, AddressTooLongForTheSystemIsReportedAsSuch) {
    Fixture f;
    f.RegisterBrowser(R"("/usr/share/applications/web.desktop" "%1")");
    f.starter.failure = Failure{FailureKind::AddressTooLong, {}, {}};
    f.Launch("http://h/");
    EXPECT_EQ(f.log,
              (Log{R"(start "/usr/share/applications/web.desktop" "http://h/")", "message: AddressTooLong"}));
}

TEST(LaunchUrl, LooksTheBrowserUpAfreshForEveryAddress) {
    Fixture f;
    f.RegisterBrowser(R"("/first" "%1")");
    f.Launch("http://a/");
    // The key stays but holds no values, so the second launch finds no browser. A launcher that
    // remembered "/first" would start it here.
    f.registry.SetKey(kClassesRoot, "http\\shell\\open\\command", {});
    f.Launch("http://b/");
    f.RegisterBrowser(R"("/second" "%1")");
    f.Launch("http://c/");
    EXPECT_EQ(f.log,
              (Log{R"(start "/first" "http://a/")", "wait 15000 ms", "events", "focus", "message: NoBrowser",
                   R"(start "/second" "http://c/")", "wait 15000 ms", "events", "focus"}));
}

TEST(LaunchUrl, AfterAWholeWaitTheRestOfTheRunDoesNotWait) {
    Fixture f;
    f.RegisterBrowser(R"("/terminal-browser" "%1")");
    // Every wait from here on runs to its cap. The first launch logs a wait and the next three go
    // straight from the start to the events, since the fixture hands the same waits to each.
    f.ui.processEnds = false;
    for (const char* address : {"http://a/", "http://b/", "http://c/", "http://d/"}) {
        f.Launch(address);
    }
    EXPECT_EQ(f.log, (Log{R"(start "/terminal-browser" "http://a/")", "wait 15000 ms", "events", "focus",
                          R"(start "/terminal-browser" "http://b/")", "events", "focus",
                          R"(start "/terminal-browser" "http://c/")", "events", "focus",
                          R"(start "/terminal-browser" "http://d/")", "events", "focus"}));
    // A new run waits again.
    f.log.clear();
    // Fresh waits are all that marks a new run; the launcher itself stays the same object.
    f.waits = {};
    f.Launch("http://e/");
    EXPECT_EQ(f.log, (Log{R"(start "/terminal-browser" "http://e/")", "wait 15000 ms", "events", "focus"}));
}

TEST(LaunchUrl, ProcessesThatEndInTimeNeverUseUpTheWaits) {
    Fixture f;
    f.RegisterBrowser(R"("/browser" "%1")");
    for (int i = 0; i < 15; ++i) {
        f.Launch("http://h/");
    }
    EXPECT_EQ(std::count(f.log.begin(), f.log.end(), "wait 15000 ms"), 15);
    // Only waits that ran to their cap are counted, so fifteen processes that ended in time leave
    // the count at zero and the last launch still waits.
    EXPECT_EQ(f.waits.wholeWaits, 0);
}

TEST(LaunchUrl, AStartWithoutAProcessIsNotWaitedFor) {
    Fixture f;
    f.RegisterBrowser(R"("/dbus-activated" "%1")");
    f.starter.hasProcess = false;
    f.Launch("http://h/");
    EXPECT_EQ(f.log, (Log{R"(start "/dbus-activated" "http://h/")", "events", "focus"}));
}

} // namespace
} // namespace tilmora
