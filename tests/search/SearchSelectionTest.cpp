// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/SearchSelection.h"

#include "TickedBoxes.h"
#include "search/SiteLines.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tilmora {
namespace {

using testing_support::TickedBoxes;

// Ticks in the order given, and the order matters because each tick applies the selection rules:
// chkauctionbrick, chkmisbi and then chkpic leaves chkpic alone ticked.
void Tick(SearchSelection& selection, const std::vector<std::string>& boxes) {
    for (const auto& box : boxes) {
        SetBoxValue(selection, box, 1);
    }
}

// One step of the rules: the boxes ticked beforehand, a single change, and the boxes that must be
// ticked afterwards. The result is compared as a list, so its order counts too.
struct RuleCase {
    const char* name;
    std::vector<std::string> before;
    std::string box;
    int value;
    std::vector<std::string> after;
};

class SelectionRules : public testing::TestWithParam<RuleCase> {};

TEST_P(SelectionRules, KeepPopupAndSitesApart) {
    const RuleCase& c = GetParam();
    SearchSelection selection;
    Tick(selection, c.before);
    SetBoxValue(selection, c.box, c.value);
    EXPECT_EQ(TickedBoxes(selection), c.after);
}

// Setting a box to 1 may clear others, while setting one to 0 leaves the others alone. In the last
// case chkmin already is 0, so the result shows what the three ticks before it did: the popup,
// ticked last, cleared both sites.
INSTANTIATE_TEST_SUITE_P(
    Cases, SelectionRules,
    testing::Values(
        RuleCase{"PopupClearsEverySite", {"chkbricklink", "chkpeeron"}, "chkpic", 1, {"chkpic"}},
        RuleCase{"PopupAloneChangesNothingElse", {}, "chkpic", 1, {"chkpic"}},
        RuleCase{"SiteClearsPopupOnly", {"chkpic"}, "chkebay", 1, {"chkebay"}},
        RuleCase{"SiteLeavesOtherSites", {"chkbricklink"}, "chkpeeron", 1, {"chkbricklink", "chkpeeron"}},
        RuleCase{
            "ClearingSiteTouchesNothing", {"chkbricklink", "chkpeeron"}, "chkbricklink", 0, {"chkpeeron"}},
        RuleCase{"ClearingPopupTouchesNothing", {"chkpic"}, "chkpic", 0, {}},
        RuleCase{"OptionsTouchNoBox", {"chkpic"}, "chkmin", 1, {"chkpic", "chkmin"}},
        RuleCase{"LoadOrderEndsWithPopupOnly",
                 {"chkauctionbrick", "chkmisbi", "chkpic"},
                 "chkmin",
                 0,
                 {"chkpic"}}),
    [](const auto& param) { return param.param.name; });

class RecordingObserver : public SelectionObserver {
public:
    // Keeps the changes in the order of the calls, which lets a test see which box was reported
    // first.
    void BoxValueChanged(std::string_view box, int value) override {
        changes.push_back(std::string(box) + "=" + std::to_string(value));
    }
    std::vector<std::string> changes;
};

TEST(SearchSelection, ObserverSeesEveryChangeOnceAndNoneForTheHeldValue) {
    SearchSelection selection;
    RecordingObserver observer;
    SetBoxValue(selection, "chkbricklink", 1);
    // Added after the first tick, so that tick is not in the record. The next call sets the value
    // already held and must not be reported.
    selection.AddObserver(&observer);
    SetBoxValue(selection, "chkbricklink", 1);
    SetBoxValue(selection, "chkpic", 1);
    SetBoxValue(selection, "chkdontshow", 1);
    // Ticking the popup gives two reports, its own first and then the site it clears. Ticking the
    // option gives one, since options clear nothing.
    EXPECT_EQ(observer.changes, (std::vector<std::string>{"chkpic=1", "chkbricklink=0", "chkdontshow=1"}));
    EXPECT_EQ(selection.BoxValue("chkdontshow"), 1);
}

TEST(SearchSelection, CheckAllTicksEverySiteClearsPopupKeepsCount) {
    SearchSelection selection;
    SetBoxValue(selection, "chkpic", 1);
    // A count that fits no ticked boxes here, so that any recount or reset by CheckAllSites would
    // show.
    selection.siteCount = 7;
    CheckAllSites(selection);
    EXPECT_EQ(TickedBoxes(selection).size(), BuiltInSites().size());
    EXPECT_EQ(selection.BoxValue("chkpic"), 0);
    EXPECT_EQ(selection.siteCount, 7);

    // The rules still hold after CheckAllSites: the popup clears the whole list of sites, and one
    // site then clears the popup.
    SetBoxValue(selection, "chkpic", 1);
    EXPECT_EQ(TickedBoxes(selection), std::vector<std::string>{"chkpic"});
    SetBoxValue(selection, "chklego", 1);
    EXPECT_EQ(TickedBoxes(selection), std::vector<std::string>{"chklego"});
}

TEST(SearchSelection, UncheckAllClearsSixteenBoxesAndCount) {
    // Two passes are needed because ticking the popup clears the sites: the first starts from
    // ticked sites, the second from the popup alone. In both, chkmin must survive as an option.
    for (const bool popup : {false, true}) {
        SearchSelection selection;
        CheckAllSites(selection);
        if (popup) {
            SetBoxValue(selection, "chkpic", 1);
        }
        SetBoxValue(selection, "chkmin", 1);
        // Not 0, so the test can tell that UncheckAllSites resets the count, unlike CheckAllSites,
        // which keeps it.
        selection.siteCount = 9;
        UncheckAllSites(selection);
        EXPECT_EQ(TickedBoxes(selection), std::vector<std::string>{"chkmin"});
        EXPECT_EQ(selection.siteCount, 0);
    }
}

struct CountCase {
    std::vector<std::string> ticked;
    int count;
};

TEST(SearchSelection, CountSelectedSites) {
    const std::vector<CountCase> cases = {
        {{}, 0},
        {{"chkbrickshelf"}, 1},
        {{"chkbricklink", "chkpeeron"}, 2},
        {{"chkpic"}, 1},
    };
    for (const auto& c : cases) {
        SearchSelection selection;
        // Starting from 5 shows that the count is set anew and not added to: with nothing ticked
        // it must become 0. The popup counts as one.
        selection.siteCount = 5;
        Tick(selection, c.ticked);
        CountSelectedSites(selection);
        EXPECT_EQ(selection.siteCount, c.count) << testing::PrintToString(c.ticked);
    }
    SearchSelection all;
    CheckAllSites(all);
    CountSelectedSites(all);
    EXPECT_EQ(all.siteCount, static_cast<int>(BuiltInSites().size()));
}

TEST(SearchSelection, ANewListKeepsTheTicksOfTheSitesItKeepsAndTheRulesHoldForIt) {
    SearchSelection selection;
    Tick(selection, {"chkbricklink", "chkpeeron", "chkmin"});
    // "Peeron" is a built-in key and brings the box chkpeeron, while "Rebrickable" becomes a
    // user's site with the box site:Rebrickable.
    SiteList sites = ReadSiteLines(std::vector<SiteLine>{{"Peeron", "https://www.peeron.com/?q=%s"},
                                                         {"Rebrickable", "https://rebrickable.com/?q=%s"}},
                                   {})
                         .sites;
    selection.SetSites(sites);
    // Of the three ticks, chkpeeron stays because its site is in the new list, and chkmin because
    // it is an option and belongs to no site.
    EXPECT_EQ(TickedBoxes(selection), (std::vector<std::string>{"chkpeeron", "chkmin"}));
    EXPECT_EQ(selection.BoxValue("chkbricklink"), 0) << "a site no longer listed has no box";
    SetBoxValue(selection, "site:Rebrickable", 1);
    CountSelectedSites(selection);
    // Two for chkpeeron and site:Rebrickable; the ticked chkmin is left out of the count.
    EXPECT_EQ(selection.siteCount, 2);
    // The popup clears a user's site just as it clears a built-in one.
    SetBoxValue(selection, "chkpic", 1);
    EXPECT_EQ(TickedBoxes(selection), (std::vector<std::string>{"chkpic", "chkmin"}));
    CheckAllSites(selection);
    // The sites come in the order of the new list, with the option after them.
    EXPECT_EQ(TickedBoxes(selection), (std::vector<std::string>{"chkpeeron", "site:Rebrickable", "chkmin"}));
    UncheckAllSites(selection);
    EXPECT_EQ(TickedBoxes(selection), std::vector<std::string>{"chkmin"});
}

} // namespace
} // namespace tilmora
