// SPDX-License-Identifier: GPL-3.0-or-later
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
    // Hands out the member afresh at each call, so a query edited in the middle of a run is what
    // the next read sees.
    std::string QueryText() override { return query; }
    void ShowWarning(const Failure& failure) override {
        log.push_back("warning: " + testing_support::Describe(failure));
    }
    void FocusSearchBox() override { log.push_back("focus search box"); }
    // Logs the question before it answers, so a refused confirmation still leaves "confirm" as the
    // last entry. The answer is the member set by the case, Yes unless changed.
    MessageAnswer ConfirmMultiSite() override {
        log.push_back("confirm");
        return answer;
    }
    void MinimiseMainWindow() override { log.push_back("minimise"); }
    void OpenQuickSearchPopup(const std::string& text) override { log.push_back("popup: " + text); }
    // Writes no log entry, so the expected logs don't depend on how often a run asks whether the
    // program is ending.
    bool Ending() const override { return ending; }
    void ShowMessage(const Failure& failure) override {
        log.push_back("message: " + testing_support::Describe(failure));
    }
    void ProcessPendingEvents() override { log.push_back("events"); }
    void FocusMainWindow() override { log.push_back("focus main window"); }
    bool WaitForProcess(const ProcessStart&, std::chrono::milliseconds) override { return true; }
    // Runs the work at once on the calling thread and reports it as finished. Whatever the work
    // logs therefore lands at a fixed place in the log, and the timeout plays no part.
    bool RunAside(std::function<void()> work, std::chrono::milliseconds) override {
        work();
        return true;
    }

    std::string query = "10179";
    MessageAnswer answer = MessageAnswer::Yes;
    bool ending = false;
    std::vector<std::string> log;
};

using testing_support::RecordingLauncher;

// Builds the expected address with the same composer and an empty host table, like the fixture's.
// These tests therefore check which addresses are launched and in what order, while their exact
// text is left to the composer's own tests.
std::string Address(std::string_view box, std::string_view query) {
    return ComposeSearchAddress(testing_support::SiteOfBox(box), query, HostTable());
}

// The "launch " prefix must stay the same as the one the fixture's callback writes, or no expected
// log would match. The default query equals the window's default text.
std::string Launch(std::string_view box, std::string_view query = "10179") {
    return "launch " + Address(box, query);
}

struct Fixture {
    // Each launch goes into the window log too, in call order.
    Fixture() {
        // The callback holds a pointer to this fixture and writes one entry for each address, so a
        // list of four addresses gives four entries. It also checks that the launcher was handed
        // the very window the run was started with.
        launcher.onLaunch = [this](const std::vector<std::string>& addresses, LauncherUi& launchUi) {
            EXPECT_EQ(&launchUi, &ui);
            for (const std::string& address : addresses) {
                ui.log.push_back("launch " + address);
            }
            // An empty std::function throws when called, and most tests set none. The hook comes
            // after the launch entries, so whatever the run does about its changes is logged
            // behind them.
            if (midRun) {
                midRun();
            }
        };
    }
    // A copy's callback would still point at the first fixture and write into that one's log,
    // hence no copying.
    Fixture(const Fixture&) = delete;
    Fixture& operator=(const Fixture&) = delete;

    SearchSelection selection;
    RecordingSearchUi ui;
    RecordingLauncher launcher;
    HostTable hosts;
    // Runs during the launch, as the launcher lets events run.
    std::function<void()> midRun;
    // The context is built from the fixture's own members, and changes a test makes to them during
    // the launch are expected to reach the run. The fixture must therefore outlive the call.
    SearchContext Context() { return {selection, ui, launcher, hosts}; }
};

struct StartCase {
    const char* name;
    // A std::string and no plain pointer, because some queries hold a NUL byte, at which a C
    // string would end.
    std::string query;
    std::vector<std::string> ticked; // in this order, options included
    MessageAnswer answer;
    // The whole log is compared, so an entry too many fails the case just as a missing or
    // misplaced one does.
    std::vector<std::string> log;
};

class StartSearchCases : public testing::TestWithParam<StartCase> {};

TEST_P(StartSearchCases, RefusesConfirmsMinimisesAndRuns) {
    const StartCase& c = GetParam();
    Fixture f;
    // Boxes are ticked through SetBoxValue, so the rules that keep the popup and the sites apart
    // already apply while a case is set up.
    for (const auto& box : c.ticked) {
        SetBoxValue(f.selection, box, 1);
    }
    f.ui.query = c.query;
    f.ui.answer = c.answer;
    StartSearch(f.Context());
    EXPECT_EQ(f.ui.log, c.log);
}

// Each text is the "warning: " prefix of ShowWarning with the described failure. The same failure
// shown through ShowMessage would be logged as "message: " and would not match.
const std::string kEnterQuery = "warning: EmptyQuery";
const std::string kSelectSite = "warning: NoSiteSelected";
const std::string kNulInQuery = "warning: QueryNotPassable";

// Together the cases fix the order of the checks: an empty query is refused before missing sites,
// and so is a NUL. After that, two or more sites need a Yes unless chkdontshow is ticked, then the
// window is minimised if chkmin is ticked, and last come the launches or the popup. Where the
// answer is No and launches are still expected, the question can't have been asked. An option such
// as chkmin does not count as a site.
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

// The refusal has to come before the counting: one site is ticked, so a count would have turned
// the initial 0 into 1.
TEST(StartSearch, EmptyQueryLeavesCountAlone) {
    Fixture f;
    SetBoxValue(f.selection, "chkbricklink", 1);
    f.ui.query = "";
    StartSearch(f.Context());
    EXPECT_EQ(f.selection.siteCount, 0);
}

// The addresses are all made before the launch, so that a browser taking a list gets them
// in one start; what the user changes during the launch reaches the popup box and its query.
TEST(RunSearch, MakesEveryAddressBeforeTheLaunchAndReadsThePopupAfterIt) {
    // The explicit length of 5 keeps the NUL and the "cd" behind it; without it the string would
    // end after "ab".
    const std::string withNul("ab\0cd", 5);
    struct Case {
        const char* name;
        std::function<void(Fixture&)> duringTheLaunch;
        // What the log must hold after the four launches; empty means that the run ends there in
        // silence.
        std::vector<std::string> afterTheSites;
    };
    const std::vector<Case> cases{
        {"query edited, popup ticked",
         [](Fixture& f) {
             f.ui.query = "6399";
             // Unticking chkebay and ticking chkmisbi must change nothing, since the expected log
             // still launches the first and never the second. The popup is ticked last because
             // ticking a site after it would clear it again.
             SetBoxValue(f.selection, "chkebay", 0);
             SetBoxValue(f.selection, "chkmisbi", 1);
             SetBoxValue(f.selection, kChkPic, 1);
         },
         {"popup: 6399"}},
        {"NUL pasted, popup ticked",
         [&](Fixture& f) {
             // The query is checked again when the popup is due: the sites were launched with the
             // valid text, and the pasted NUL then brings a warning in place of the popup.
             f.ui.query = withNul;
             SetBoxValue(f.selection, kChkPic, 1);
         },
         {kNulInQuery}},
        {"program ended, popup ticked",
         [](Fixture& f) {
             // Once the program is ending, a ticked popup is neither opened nor warned about.
             f.ui.ending = true;
             SetBoxValue(f.selection, kChkPic, 1);
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        // Four sites bring no "confirm" entry here, because RunSearch is called directly and the
        // question belongs to StartSearch.
        for (const char* box : {"chkauctionbrick", "chkbricklink", "chkebay", "chkpeeron"}) {
            SetBoxValue(f.selection, box, 1);
        }
        f.midRun = [&] {
            c.duringTheLaunch(f);
        };
        RunSearch(f.Context());
        // Expected with the default 10179 in each case, even where the query became 6399 during
        // the launch.
        std::vector<std::string> log{Launch("chkauctionbrick"), Launch("chkbricklink"), Launch("chkebay"),
                                     Launch("chkpeeron")};
        log.insert(log.end(), c.afterTheSites.begin(), c.afterTheSites.end());
        EXPECT_EQ(f.ui.log, log);
    }
}

TEST(RunSearch, ANulInTheQueryStartsNothing) {
    Fixture f;
    SetBoxValue(f.selection, "chkbricklink", 1);
    SetBoxValue(f.selection, kChkPic, 1);
    // The length of 6 takes in the NUL after the five digits. RunSearch has to refuse it by
    // itself, as no StartSearch came before.
    f.ui.query = std::string("10179\0", 6);
    RunSearch(f.Context());
    EXPECT_EQ(f.ui.log, std::vector<std::string>{kNulInQuery});
    EXPECT_TRUE(f.launcher.addresses.empty());
}

} // namespace
} // namespace tilmora
