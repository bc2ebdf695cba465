#include "search/NamedSiteSearch.h"

#include "FailureDescription.h"
#include "RecordingLauncher.h"
#include "search/SearchAddress.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tilmora {
namespace {

// The window operations in call order; its own query must never be read.
class LoggingUi : public SearchUi {
public:
    std::string QueryText() override { return "the search box's text"; }
    void ShowWarning(const Failure& failure) override {
        log.push_back("warning: " + testing_support::Describe(failure));
    }
    void FocusSearchBox() override { log.push_back("focus search box"); }
    MessageAnswer ConfirmMultiSite() override {
        log.push_back("confirm");
        return MessageAnswer::Yes;
    }
    void MinimiseMainWindow() override { log.push_back("minimise"); }
    void OpenQuickSearchPopup(const std::string& text) override { log.push_back("popup: " + text); }
    bool Ending() const override { return false; }
    void ShowMessage(const Failure& failure) override {
        log.push_back("message: " + testing_support::Describe(failure));
    }
    void ProcessPendingEvents() override {}
    void FocusMainWindow() override {}
    bool WaitForProcess(const ProcessStart&, std::chrono::milliseconds) override { return true; }

    std::vector<std::string> log;
};

std::string Launch(std::string_view box, std::string_view query) {
    return "launch " +
           ComposeSearchAddress(SiteCatalogue()[*CatalogueIndex(box)], query, HostTable::BuiltIn());
}

// The named sites alone, in catalogue order, the popup last; no question, whatever the
// options; the checks of the Search command with its warnings.
TEST(SearchNamedSites, SearchesTheSitesWithTheGivenQuery) {
    const std::size_t brickset = *CatalogueIndex("chkbrickset");
    const std::size_t auction = *CatalogueIndex("chkauctionbrick");
    const struct {
        const char* name;
        SiteRows rows;
        std::string query;
        std::vector<std::string> log;
    } cases[] = {
        {"catalogue order, popup last",
         {kPopupRow, brickset, auction},
         "x&1",
         {Launch("chkauctionbrick", "x&1"), Launch("chkbrickset", "x&1"), "popup: x&1"}},
        {"the popup alone", {kPopupRow}, "7", {"popup: 7"}},
        {"empty query", {brickset}, "", {"warning: EmptyQuery"}},
        {"a NUL", {brickset}, std::string("a\0b", 3), {"warning: QueryNotPassable"}},
        {"no site", {}, "7", {"warning: NoSiteSelected"}},
    };
    for (const auto& c : cases) {
        LoggingUi ui;
        testing_support::RecordingLauncher launcher;
        launcher.onLaunch = [&ui](const std::string& address, LauncherUi&) {
            ui.log.push_back("launch " + address);
        };
        SearchNamedSites(c.rows, c.query, ui, launcher, HostTable::BuiltIn());
        EXPECT_EQ(ui.log, c.log) << c.name;
    }
}

// --site names win over a keyword, a keyword over the ticks; the ticks stay as they are.
TEST(ChooseSites, NamedThenKeywordThenTicks) {
    SearchSelection selection;
    SetBoxValue(selection, "chkpeeron", 1);
    SetBoxValue(selection, "chkmin", 1);
    KeywordTable keywords;
    keywords.Define("bs", {4});
    const struct {
        const char* name;
        SiteRows named;
        std::string query;
        SiteRows rows;
        std::string rest;
    } cases[] = {
        {"named", {2}, "bs 1", {2}, "bs 1"},
        {"keyword", {}, "BS 1", {4}, "1"},
        {"ticks", {}, "bsx 1", {*CatalogueIndex("chkpeeron")}, "bsx 1"},
    };
    for (const auto& c : cases) {
        const KeywordSearch chosen = ChooseSites(c.query, c.named, selection, keywords);
        EXPECT_EQ(chosen.rows, c.rows) << c.name;
        EXPECT_EQ(chosen.query, c.rest) << c.name;
    }
    EXPECT_EQ(TickedRows(selection), SiteRows{*CatalogueIndex("chkpeeron")});
}

} // namespace
} // namespace tilmora
