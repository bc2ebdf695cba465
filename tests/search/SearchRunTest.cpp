#include "search/SearchRun.h"

#include "BoxSites.h"
#include "FailureDescription.h"
#include "RecordingLauncher.h"
#include "search/SearchAddress.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tilmora {
namespace {

// Writes every window operation into one log, in call order.
class RecordingSearchUi : public SearchUi {
public:
    std::string QueryText() override { return query; }
    void ShowWarning(const Failure& failure) override {
        log.push_back("warning: " + testing_support::Describe(failure));
    }
    void FocusSearchBox() override { log.push_back("focus search box"); }
    MessageAnswer ConfirmMultiSite() override {
        log.push_back("confirm");
        return answer;
    }
    void MinimiseMainWindow() override { log.push_back("minimise"); }
    void OpenQuickSearchPopup(const std::string& text) override { log.push_back("popup: " + text); }
    bool Ending() const override { return ending; }
    void ShowMessage(const Failure& failure) override {
        log.push_back("message: " + testing_support::Describe(failure));
    }
    void ProcessPendingEvents() override { log.push_back("events"); }
    void FocusMainWindow() override { log.push_back("focus main window"); }
    bool WaitForProcess(const ProcessStart&, std::chrono::milliseconds) override { return true; }

    std::string query = "10179";
    MessageAnswer answer = MessageAnswer::Yes;
    bool ending = false;
    std::vector<std::string> log;
};

using testing_support::RecordingLauncher;

std::string Address(std::string_view box, std::string_view query) {
    return ComposeSearchAddress(testing_support::SiteOfBox(box), query, HostTable());
}

std::string Launch(std::string_view box, std::string_view query = "10179") {
    return "launch " + Address(box, query);
}

struct Fixture {
    // Each launch goes into the window log too, in call order.
    Fixture() {
        launcher.onLaunch = [this](const std::string& address, LauncherUi& launchUi) {
            EXPECT_EQ(&launchUi, &ui);
            ui.log.push_back("launch " + address);
            if (midRun) {
                midRun(ui.log.size());
            }
        };
    }
    Fixture(const Fixture&) = delete;
    Fixture& operator=(const Fixture&) = delete;

    SearchSelection selection;
    RecordingSearchUi ui;
    RecordingLauncher launcher;
    HostTable hosts;
    // Runs at each launch, with the log's length then.
    std::function<void(std::size_t)> midRun;
    SearchContext Context() { return {selection, ui, launcher, hosts}; }
};

struct StartCase {
    const char* name;
    std::string query;
    std::vector<std::string> ticked; // in this order, options included
    MessageAnswer answer;
    std::vector<std::string> log;
};

class StartSearchCases : public testing::TestWithParam<StartCase> {};

TEST_P(StartSearchCases, RefusesConfirmsMinimisesAndRuns) {
    const StartCase& c = GetParam();
    Fixture f;
    for (const auto& box : c.ticked) {
        SetBoxValue(f.selection, box, 1);
    }
    f.ui.query = c.query;
    f.ui.answer = c.answer;
    StartSearch(f.Context());
    EXPECT_EQ(f.ui.log, c.log);
}

const std::string kEnterQuery = "warning: EmptyQuery";
const std::string kSelectSite = "warning: NoSiteSelected";
const std::string kNulInQuery = "warning: QueryNotPassable";

INSTANTIATE_TEST_SUITE_P(
    Cases, StartSearchCases,
    testing::Values(
        StartCase{"EmptyQueryOnly", "", {}, MessageAnswer::Yes, {kEnterQuery, "focus search box"}},
        StartCase{"EmptyQueryWithSites",
                  "",
                  {"chkbricklink", "chkmin"},
                  MessageAnswer::Yes,
                  {kEnterQuery, "focus search box"}},
        StartCase{"NoSite", "10179", {"chkmin"}, MessageAnswer::Yes, {kSelectSite}},
        // Checked before the count, the alert and minimising; the popup is refused too.
        StartCase{"NulInQuery",
                  std::string("10179\0x", 7),
                  {"chkbricklink", "chkpeeron", "chkmin"},
                  MessageAnswer::Yes,
                  {kNulInQuery}},
        StartCase{
            "NulInQueryForThePopup", std::string("\0", 1), {"chkpic"}, MessageAnswer::Yes, {kNulInQuery}},
        StartCase{"NulInQueryWithoutSites", std::string("\0", 1), {}, MessageAnswer::Yes, {kNulInQuery}},
        StartCase{"SpaceIsAQuery", " ", {"chkpeeron"}, MessageAnswer::Yes, {Launch("chkpeeron", " ")}},
        StartCase{"OneSiteAsksNothing", "10179", {"chkebayde"}, MessageAnswer::Yes, {Launch("chkebayde")}},
        StartCase{"PopupAloneMinimisesThenOpens",
                  "x wing",
                  {"chkpic", "chkmin"},
                  MessageAnswer::Yes,
                  {"minimise", "popup: x wing"}},
        StartCase{"NoToConfirmationDoesNothing",
                  "10179",
                  {"chkbricklink", "chkpeeron", "chkmin"},
                  MessageAnswer::No,
                  {"confirm"}},
        StartCase{"YesToConfirmationMinimisesThenLaunches",
                  "10179",
                  {"chkbricklink", "chkpeeron", "chkmin"},
                  MessageAnswer::Yes,
                  {"confirm", "minimise", Launch("chkbricklink"), Launch("chkpeeron")}},
        StartCase{"DontShowSkipsConfirmation",
                  "10179",
                  {"chkbricklink", "chkpeeron", "chkdontshow"},
                  MessageAnswer::No,
                  {Launch("chkbricklink"), Launch("chkpeeron")}},
        StartCase{"BrickshelfCountsTowardsConfirmation",
                  "10179",
                  {"chkbrickshelf", "chklego"},
                  MessageAnswer::No,
                  {"confirm"}},
        StartCase{"CatalogueOrderNotTickOrder",
                  "10179",
                  {"chkpeeron", "chkebay", "chkbricklink", "chkdontshow"},
                  MessageAnswer::Yes,
                  {Launch("chkbricklink"), Launch("chkebay"), Launch("chkpeeron")}}),
    [](const auto& param) { return param.param.name; });

TEST(StartSearch, EmptyQueryLeavesCountAlone) {
    Fixture f;
    SetBoxValue(f.selection, "chkbricklink", 1);
    f.ui.query = "";
    StartSearch(f.Context());
    EXPECT_EQ(f.selection.siteCount, 0);
}

TEST(RunSearch, ReadsEachBoxAndTheQueryWhenItGetsThere) {
    Fixture f;
    for (const char* box : {"chkauctionbrick", "chkbricklink", "chkebay", "chkpeeron"}) {
        SetBoxValue(f.selection, box, 1);
    }
    // While the first browser starts, the user edits the query, clears one
    // site still to come and ticks another.
    f.midRun = [&f](std::size_t launches) {
        if (launches == 1) {
            f.ui.query = "6399";
            SetBoxValue(f.selection, "chkebay", 0);
            SetBoxValue(f.selection, "chkmisbi", 1);
        }
    };
    RunSearch(f.Context());
    EXPECT_EQ(f.ui.log,
              (std::vector<std::string>{Launch("chkauctionbrick", "10179"), Launch("chkbricklink", "6399"),
                                        Launch("chkmisbi", "6399"), Launch("chkpeeron", "6399")}));
}

// What may happen during a launch's wait, for the rest of the run: a paste whose query
// holds a NUL (every later site's and the popup's query holds it, so the run stops at the
// next of them with the warning), or the program's end (File > Exit, the session's end:
// no further site starts and no popup opens).
TEST(RunSearch, WhatHappensDuringAWaitStopsTheRestOfTheRun) {
    const std::string withNul("ab\0cd", 5);
    struct Case {
        const char* name;
        std::function<void(Fixture&)> duringTheWait;
        std::vector<std::string> log;
    };
    const std::vector<Case> cases{
        {"NUL pasted", [&](Fixture& f) { f.ui.query = withNul; }, {Launch("chkbricklink"), kNulInQuery}},
        {"program ended", [](Fixture& f) { f.ui.ending = true; }, {Launch("chkbricklink")}},
    };
    for (const Case& c : cases) {
        for (const bool popupTickedToo : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (popupTickedToo ? ", then the popup" : ", then the sites"));
            Fixture f;
            for (const char* box : {"chkbricklink", "chkebay", "chkpeeron"}) {
                SetBoxValue(f.selection, box, 1);
            }
            f.midRun = [&](std::size_t) {
                c.duringTheWait(f);
                if (popupTickedToo) {
                    SetBoxValue(f.selection, "chkpic", 1);
                }
            };
            RunSearch(f.Context());
            EXPECT_EQ(f.ui.log, c.log);
        }
    }
}

TEST(RunSearch, TheLaunchesOfOneRunShareTheirWaitsAndTheNextRunStartsAfresh) {
    Fixture f;
    for (const char* box : {"chkbricklink", "chkebay", "chkpeeron"}) {
        SetBoxValue(f.selection, box, 1);
    }
    RunSearch(f.Context());
    RunSearch(f.Context());
    EXPECT_EQ(f.launcher.wholeWaitsSeen, (std::vector<int>{0, 1, 2, 0, 1, 2}));
}

TEST(RunSearch, PopupTickedMidRunStopsTheSitesAndOpens) {
    Fixture f;
    SetBoxValue(f.selection, "chkbricklink", 1);
    SetBoxValue(f.selection, "chkpeeron", 1);
    f.midRun = [&f](std::size_t) {
        SetBoxValue(f.selection, "chkpic", 1);
    };
    RunSearch(f.Context());
    EXPECT_EQ(f.ui.log, (std::vector<std::string>{Launch("chkbricklink"), "popup: 10179"}));
}

} // namespace
} // namespace tilmora
