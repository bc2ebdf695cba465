// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/DefaultBrowserLauncher.h"

#include "FailureDescription.h"
#include "InMemoryRegistry.h"
#include "StandInProcess.h"
#include "browser/AddressBatches.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace tilmora {
namespace {

using Log = std::vector<std::string>;

// Stands in for the user interface and writes its calls into the log shared with RecordingStarter,
// so that one list shows the order across both. The public switches decide whether waits and
// look-ups end in time and whether the program is ending.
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
        // A start that handed over no process must not get as far as a wait.
        EXPECT_FALSE(started.process.Empty());
        log_.push_back("wait " + std::to_string(cap.count()) + " ms");
        // The hook runs inside the wait, so a test can change the state while the launcher is held
        // there.
        if (onWait) {
            onWait();
        }
        return processEnds;
    }
    // Runs the work on the calling thread, so its result is in place before true is returned. With
    // lookUpEnds off the work is kept instead and false returned, as if the bound had passed.
    bool RunAside(std::function<void()> work, std::chrono::milliseconds bound) override {
        log_.push_back("aside " + std::to_string(bound.count()) + " ms");
        if (lookUpEnds) {
            work();
        } else {
            unfinished.push_back(std::move(work));
        }
        return lookUpEnds;
    }
    bool Ending() const override { return ending; }
    bool processEnds = true;
    std::function<void()> onWait;
    bool lookUpEnds = true;
    bool ending = false;
    // Look-ups that passed their bound, to finish later.
    std::vector<std::function<void()>> unfinished;

private:
    Log& log_;
};

class RecordingStarter : public ProcessStarter {
public:
    explicit RecordingStarter(Log& log)
        : log_(log) {}
    ProcessStart Start(const std::string& commandLine) override {
        log_.push_back("start " + commandLine);
        // A failed start and a start without a process share this return; an empty failure is what
        // marks the second as a success.
        if (failure || !hasProcess) {
            return {failure, {}, 0, {}};
        }
        return {std::nullopt, testing_support::StandInProcess(), 0, {}};
    }
    AddressIntake IntakeOf(const std::string& program) override {
        log_.push_back("intake " + program);
        return intake;
    }
    std::optional<Failure> failure;
    bool hasProcess = true;
    AddressIntake intake;

private:
    Log& log_;
};

// The order of the members matters: the log comes first because the others keep references to it,
// and the starter and registry references are bound before the launcher's initializer moves the
// owning pointers away.
struct Fixture {
    Log log;
    RecordingUi ui{log};
    // The launcher owns them; the test keeps a hand on each.
    std::unique_ptr<RecordingStarter> madeStarter = std::make_unique<RecordingStarter>(log);
    std::unique_ptr<InMemoryRegistry> madeRegistry = std::make_unique<InMemoryRegistry>();
    RecordingStarter& starter = *madeStarter;
    InMemoryRegistry& registry = *madeRegistry;
    DefaultBrowserLauncher launcher{std::move(madeRegistry), std::move(madeStarter)};

    void Launch(const std::vector<std::string>& addresses) { launcher.LaunchUrls(addresses, ui); }

    void RegisterBrowser(const std::string& command) {
        registry.SetKey(kClassesRoot, "http\\shell\\open\\command", {TextValue("", command)});
    }
};

// Logged by each run that begins a look-up, which gets five seconds.
const std::string kLookUp = "aside 5000 ms";

// What a start that yields a process logs when it is waited for: the wait comes first, then the
// pending events, then the focus.
Log Started(const std::string& commandLine) {
    return {"start " + commandLine, "wait 15000 ms", "events", "focus"};
}

Log Joined(std::initializer_list<Log> parts) {
    Log log;
    for (const Log& part : parts) {
        log.insert(log.end(), part.begin(), part.end());
    }
    return log;
}

// The program keeps its quotes, while the options and the placeholder are dropped. In the address
// each quote gains a backslash, and the final backslash is doubled so that it does not escape the
// closing quote.
TEST(LaunchUrls, StartsTheProgramPartWithTheAddressAsOneQuotedArgument) {
    Fixture f;
    f.RegisterBrowser(R"("C:\Browser\b.exe" -osint -url "%1")");
    f.Launch({R"(http://h/q?x="a b"&c\)"});
    EXPECT_EQ(f.log, Joined({{kLookUp, R"(intake "C:\Browser\b.exe")"},
                             Started(R"("C:\Browser\b.exe" "http://h/q?x=\"a b\"&c\\")")}));
}

// The command has no quote to end the program part, so the run stops before the intake question,
// and two addresses still give one message.
TEST(LaunchUrls, WithoutABrowserTellsTheUserOnceAndStartsNothing) {
    Fixture f;
    f.RegisterBrowser(R"(C:\browser.exe %1)");
    f.Launch({"http://a/", "http://b/"});
    EXPECT_EQ(f.log, (Log{kLookUp, "message: NoBrowser"}));
}

// One address in each start: each start's failure is its own (one address may be too long
// where the next is not). A list in one start: one failure says it for the run.
TEST(LaunchUrls, AFailedStartIsReportedWithItsReason) {
    const Failure cannotStart{FailureKind::BrowserNotStarted, {"/gone/browser", "it is missing"}, {}};
    const std::string message = "message: BrowserNotStarted | /gone/browser | it is missing";
    for (const bool list : {false, true}) {
        SCOPED_TRACE(list ? "list" : "one by one");
        Fixture f;
        f.RegisterBrowser(R"("/gone/browser" "%1")");
        f.starter.failure = cannotStart;
        // The room holds both addresses with ease, so the list flag alone decides between one
        // start and two. No wait, events or focus follow a failed start.
        f.starter.intake = {list, 1 << 20};
        f.Launch({"http://a/", "http://b/"});
        EXPECT_EQ(f.log,
                  list ? (Log{kLookUp, R"(intake "/gone/browser")",
                              R"(start "/gone/browser" "http://a/" "http://b/")", message})
                       : (Log{kLookUp, R"(intake "/gone/browser")", R"(start "/gone/browser" "http://a/")",
                              message, R"(start "/gone/browser" "http://b/")", message}));
    }
}

// One launcher serves all three runs. Emptying the key in between shows that no earlier result is
// kept: the second run must report a missing browser rather than start the first one again.
TEST(LaunchUrls, LooksTheBrowserUpAfreshForEveryRun) {
    Fixture f;
    f.RegisterBrowser(R"("/first" "%1")");
    f.Launch({"http://a/"});
    f.registry.SetKey(kClassesRoot, "http\\shell\\open\\command", {});
    f.Launch({"http://b/"});
    f.RegisterBrowser(R"("/second" "%1")");
    f.Launch({"http://c/"});
    EXPECT_EQ(f.log, Joined({{kLookUp, R"(intake "/first")"},
                             Started(R"("/first" "http://a/")"),
                             {kLookUp, "message: NoBrowser", kLookUp, R"(intake "/second")"},
                             Started(R"("/second" "http://c/")")}));
}

// The first wait runs to its cap, so the other two starts log no wait, though events and focus
// still follow each. The user is held for 15 seconds at most instead of 45.
TEST(LaunchUrls, AfterAWholeWaitTheRestOfTheRunDoesNotWaitAndTheNextRunWaitsAgain) {
    Fixture f;
    f.RegisterBrowser(R"("/terminal-browser" "%1")");
    f.ui.processEnds = false;
    f.Launch({"http://a/", "http://b/", "http://c/"});
    EXPECT_EQ(f.log, Joined({{kLookUp, R"(intake "/terminal-browser")"},
                             Started(R"("/terminal-browser" "http://a/")"),
                             {R"(start "/terminal-browser" "http://b/")", "events", "focus",
                              R"(start "/terminal-browser" "http://c/")", "events", "focus"}}));
    f.log.clear();
    f.Launch({"http://e/"});
    EXPECT_EQ(f.log, Joined({{kLookUp, R"(intake "/terminal-browser")"},
                             Started(R"("/terminal-browser" "http://e/")")}));
}

// Equal addresses are not merged, and the waits share no common allowance: each of the fifteen has
// the full cap.
TEST(LaunchUrls, ProcessesThatEndInTimeAreEachWaitedFor) {
    Fixture f;
    f.RegisterBrowser(R"("/browser" "%1")");
    f.Launch(std::vector<std::string>(15, "http://h/"));
    EXPECT_EQ(std::count(f.log.begin(), f.log.end(), "wait 15000 ms"), 15);
}

// The start itself succeeded, so events and focus follow even with nothing to wait for.
TEST(LaunchUrls, AStartWithoutAProcessIsNotWaitedFor) {
    Fixture f;
    f.RegisterBrowser(R"("/dbus-activated" "%1")");
    f.starter.hasProcess = false;
    f.Launch({"http://h/"});
    EXPECT_EQ(f.log, (Log{kLookUp, R"(intake "/dbus-activated")", R"(start "/dbus-activated" "http://h/")",
                          "events", "focus"}));
}

// A browser that takes a list gets the addresses in order in as few starts as its room
// holds, each waited for; one address too big for the room by itself still gets its start,
// which tells.
TEST(LaunchUrls, ABrowserTakingAListGetsTheAddressesInAsFewStartsAsFit) {
    const std::string a = "http://a/";
    // Room for exactly two copies of the short address, so five go out as 2, 2 and 1. The huge one
    // has nine characters more than this number and cannot fit even alone.
    const std::size_t two = 2 * ArgumentCost(a);
    const std::string huge = "http://h/" + std::string(two, 'x');
    struct Case {
        const char* name;
        std::size_t room;
        std::vector<std::string> addresses;
        std::vector<std::string> starts;
    };
    const Case cases[] = {
        {"all in one",
         1 << 20,
         {a, a, a, a, a},
         {R"("/web" "http://a/" "http://a/" "http://a/" "http://a/" "http://a/")"}},
        {"two in each",
         two,
         {a, a, a, a, a},
         {R"("/web" "http://a/" "http://a/")", R"("/web" "http://a/" "http://a/")", R"("/web" "http://a/")"}},
        {"too big alone",
         two,
         {a, huge, a},
         {R"("/web" "http://a/")", "\"/web\" \"" + huge + "\"", R"("/web" "http://a/")"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        f.RegisterBrowser(R"("/web" "%1")");
        f.starter.intake = {true, c.room};
        f.Launch(c.addresses);
        // One look-up and one intake question serve the whole run, however many starts follow.
        Log expected{kLookUp, R"(intake "/web")"};
        for (const std::string& start : c.starts) {
            const Log started = Started(start);
            expected.insert(expected.end(), started.begin(), started.end());
        }
        EXPECT_EQ(f.log, expected);
    }
}

TEST(LaunchUrls, AProgramEndingDuringAWaitStartsNothingMore) {
    for (const bool list : {false, true}) {
        SCOPED_TRACE(list ? "list" : "one by one");
        Fixture f;
        f.RegisterBrowser(R"("/web" "%1")");
        // Room for a single address, so the list variant also has a second start left to hold
        // back.
        f.starter.intake = {list, ArgumentCost("http://a/")};
        // The end comes during the first wait; events and focus still follow that start, and the
        // second address is dropped.
        f.ui.onWait = [&f] {
            f.ui.ending = true;
        };
        f.Launch({"http://a/", "http://b/"});
        EXPECT_EQ(f.log, Joined({{kLookUp, R"(intake "/web")"}, Started(R"("/web" "http://a/")")}));
    }
}

// A look-up that does not end (a folder of programs whose links lead back into it) is left
// to itself at its bound: the run tells where and starts nothing, and so does every run
// while it goes on; once it has ended, the next run looks up afresh.
TEST(LaunchUrls, ALookUpPastItsBoundTellsWhereAndStartsNothing) {
    Fixture f;
    f.RegisterBrowser(R"("/web" "%1")");
    f.ui.lookUpEnds = false;
    // Asks for exactly one line, so it also fails when anything was started or a new look-up was
    // begun.
    const auto told = [&f] {
        return f.log.size() == 1 && f.log[0].starts_with("message: ProgramListUnreadable | ");
    };
    f.Launch({"http://a/"});
    EXPECT_EQ(f.log.front(), kLookUp);
    // The look-up line goes first, since the check expects the message alone.
    f.log.erase(f.log.begin());
    EXPECT_TRUE(told()) << f.log.front();
    f.log.clear();
    f.Launch({"http://b/"});
    // No look-up line is logged here: the run finds the first look-up still going and begins no
    // other.
    EXPECT_TRUE(told()) << "a second look-up beside the first";
    ASSERT_EQ(f.ui.unfinished.size(), 1u);
    // The kept work runs after the launch that began it has returned, so it must not lean on that
    // call's locals. Its end is what lets the next run look up again.
    f.ui.unfinished.front()();
    f.ui.lookUpEnds = true;
    f.log.clear();
    f.Launch({"http://c/"});
    EXPECT_EQ(f.log, Joined({{kLookUp, R"(intake "/web")"}, Started(R"("/web" "http://c/")")}));
}

} // namespace
} // namespace tilmora
