// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/NamedSiteSearch.h"

#include "FailureDescription.h"
#include "RecordingLauncher.h"
#include "search/SearchAddress.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tilmora {
namespace {

// The window operations in call order; its own query must never be read.
class LoggingUi : public SearchUi {
public:
    // A recognisable text: if the code under test used it as the query, it would turn up in a
    // logged address or popup line and the comparison would fail.
    std::string QueryText() override { return "the search box's text"; }
    void ShowWarning(const Failure& failure) override {
        log.push_back("warning: " + testing_support::Describe(failure));
    }
    void FocusSearchBox() override { log.push_back("focus search box"); }
    // Leaves a trace although it agrees, so a question that should not be asked shows up as an
    // extra "confirm" line.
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
    // Runs the work at once on the calling thread, so whatever it logs stands in the log before
    // the next step begins.
    bool RunAside(std::function<void()> work, std::chrono::milliseconds) override {
        work();
        return true;
    }

    std::vector<std::string> log;
};

// A list of three sites, one of them the user's, in an order of its own.
SiteList ThreeSites() {
    // Copies a built-in site to get every field filled, then replaces those that tell sites apart,
    // so the user's site has a key, a box and an address of its own.
    SearchSite own = BuiltInSites().front();
    own.boxName = "chkuser";
    own.caption = own.key = own.saverKey = "Rebrickable";
    own.address = "https://rebrickable.com/search/?q=%s";
    return {*FindBuiltInSite("Peeron"), own, *FindBuiltInSite("Brickset")};
}

// Builds the log line expected for one site. The key must be in the list and spelt exactly as
// there, since the iterator is used without a check.
std::string Launch(const SiteList& sites, std::string_view key, std::string_view query) {
    const auto site = std::ranges::find_if(sites, [&](const SearchSite& s) { return s.key == key; });
    return "launch " + ComposeSearchAddress(*site, query, HostTable());
}

// The named sites alone, in the list's order, the popup last; a key the list no longer
// holds picks nothing; no question, whatever the options; the Search command's checks.
TEST(SearchNamedSites, SearchesTheSitesWithTheGivenQuery) {
    const SiteList sites = ThreeSites();
    const std::string popup = QuickSearchSite().key;
    // The keys are given in an order and a case that differ from the list: "brickset" still finds
    // Brickset, and the popup, named first, comes out last. Refused searches leave one warning and
    // nothing else. The text with a NUL is built with its length, 3, because a plain literal would
    // stop after "a".
    const struct {
        const char* name;
        SiteKeys keys;
        std::string query;
        std::vector<std::string> log;
    } cases[] = {
        {"list order, popup last",
         {popup, "brickset", "Peeron", "Rebrickable"},
         "x&1",
         {Launch(sites, "Peeron", "x&1"), Launch(sites, "Rebrickable", "x&1"),
          Launch(sites, "Brickset", "x&1"), "popup: x&1"}},
        {"the popup alone", {popup}, "7", {"popup: 7"}},
        {"a site gone from the list", {"Lego", "Brickset"}, "7", {Launch(sites, "Brickset", "7")}},
        {"only gone sites", {"Lego"}, "7", {"warning: NoSiteSelected"}},
        {"empty query", {"Brickset"}, "", {"warning: EmptyQuery"}},
        {"a NUL", {"Brickset"}, std::string("a\0b", 3), {"warning: QueryNotPassable"}},
        {"no site", {}, "7", {"warning: NoSiteSelected"}},
    };
    for (const auto& c : cases) {
        LoggingUi ui;
        testing_support::RecordingLauncher launcher;
        // Launched addresses go into the same log as the window operations, so a single comparison
        // covers the order of both, such as the popup coming after every launch.
        launcher.onLaunch = [&ui](const std::vector<std::string>& addresses, LauncherUi&) {
            for (const std::string& address : addresses) {
                ui.log.push_back("launch " + address);
            }
        };
        SearchNamedSites(c.keys, c.query, sites, ui, launcher, HostTable());
        EXPECT_EQ(ui.log, c.log) << c.name;
    }
}

// --site names win over a keyword, a keyword over the ticks; the ticks stay as they are.
TEST(ChooseSites, NamedThenKeywordThenTicks) {
    SearchSelection selection;
    selection.SetSites(ThreeSites());
    // Ticked in the opposite order to the list, where Peeron stands before Rebrickable, so the
    // expected keys show that the list decides the order.
    SetBoxValue(selection, "chkuser", 1);
    SetBoxValue(selection, "chkpeeron", 1);
    // Ticked as well, yet it adds no key to the expected results.
    SetBoxValue(selection, "chkmin", 1);
    KeywordTable keywords;
    keywords.Define("bs", {"Brickset"});
    // The keyword is defined as "bs". "BS 1" matches whatever the case and loses the word, leaving
    // "1"; "bsx 1" does not match, because the whole first word counts, and stays complete. With a
    // named site the query is not searched for a keyword at all, so "bs 1" is passed on as typed.
    const struct {
        const char* name;
        SiteKeys named;
        std::string query;
        SiteKeys keys;
        std::string rest;
    } cases[] = {
        {"named", {"Peeron"}, "bs 1", {"Peeron"}, "bs 1"},
        {"keyword", {}, "BS 1", {"Brickset"}, "1"},
        {"ticks in list order", {}, "bsx 1", {"Peeron", "Rebrickable"}, "bsx 1"},
    };
    for (const auto& c : cases) {
        const KeywordSearch chosen = ChooseSites(c.query, c.named, selection, keywords);
        EXPECT_EQ(chosen.keys, c.keys) << c.name;
        EXPECT_EQ(chosen.query, c.rest) << c.name;
    }
    // None of the choices above may have changed the boxes.
    EXPECT_EQ(selection.BoxValue("chkuser"), 1);
    SetBoxValue(selection, kChkPic, 1);
    // The two site boxes are still ticked at this point, yet the quick-search box alone decides:
    // the result is the popup's key and nothing more.
    EXPECT_EQ(TickedKeys(selection), SiteKeys{QuickSearchSite().key});
}

} // namespace
} // namespace tilmora
