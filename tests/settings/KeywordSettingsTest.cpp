// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/KeywordSettings.h"

#include "SettingsTestSupport.h"
#include "search/SiteCatalogue.h"
#include "settings/SiteNames.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tilmora {
namespace {

using testing_support::TempFolder;
using testing_support::WriteFile;

// The built-in list without Lego, and a site of the user's.
SiteList UsersSites() {
    SiteList sites;
    for (const SearchSite& site : BuiltInSites()) {
        if (site.key != "Lego") {
            sites.push_back(site);
        }
    }
    SearchSite own = sites.front();
    own.boxName = "chkuser";
    own.caption = own.key = own.saverKey = "Rebrickable";
    sites.push_back(own);
    return sites;
}

// A site of the list by its settings key, its saver's key or its caption, in any case, and
// the popup; a site that the list leaves out, or anything else, is none.
TEST(SiteKeyByName, KeysAndCaptionsOfTheListInAnyCase) {
    const struct {
        const char* name;
        std::optional<std::string> key;
    } cases[] = {
        {"Brickset", "Brickset"},
        {"BRICKSET", "Brickset"},
        {"BrickLink", "Bricklink"},
        {"bricklink catalog", "Bricklink Catalog"},
        {"BL Catalog", "Bricklink Catalog"},
        {"ebay.de", "Ebay Germany"},
        {"Ebay Germany", "Ebay Germany"},
        {"rebrickable", "Rebrickable"},
        {"Lugnet Popup", QuickSearchSite().key},
        {"Lego", std::nullopt},
        {"lego.com", std::nullopt},
        {"", std::nullopt},
        {"Brick", std::nullopt},
        {" Brickset", std::nullopt},
        {"chkbrickset", std::nullopt},
    };
    const SiteList sites = UsersSites();
    for (const auto& c : cases) {
        EXPECT_EQ(SiteKeyByName(c.name, sites), c.key) << c.name;
    }
}

// Lines of [Keywords]: their sites' keys, the user's line in place of the default one, the
// first line of a word, bare names skipped, an empty value taking the default word away
// untold, and a line that names no site of the list left out and reported by the name.
TEST(LoadKeywords, ReadsBothFilesAndRefusesUnknownSites) {
    TempFolder folder;
    const SettingsFiles files{folder.path() / "Settings.ini", folder.path() / "Default.ini"};
    WriteFile(files.defaultFile,
              "[Tilmora]\nBrickset=True\n[Keywords]\nbs=Brickset\nold=Peeron\ngone=Lugnet\n");
    WriteFile(files.userFile, "[Keywords]\nshops = Ebay Germany, ebay.com ,Bricklink\nOLD=MISBI\nold=Peeron\n"
                              "bad=Brickset,Atlantis\nempty=\ngone = \nlego=lego.com\nbare\nrb=Rebrickable\n"
                              "; a comment\n[Other]\nx=Brickset\n");
    const KeywordLoad load = LoadKeywords(files, UsersSites());

    const struct {
        const char* query;
        std::optional<SiteKeys> keys;
        std::string rest;
    } cases[] = {
        {"bs 10179", SiteKeys{"Brickset"}, "10179"},
        {"shops  x wing", SiteKeys{"Ebay Germany", "Ebay", "Bricklink"}, "x wing"},
        {"old 1", SiteKeys{"MISBI"}, "1"},
        {"Old", SiteKeys{"MISBI"}, ""},
        {"rb 1", SiteKeys{"Rebrickable"}, "1"},
        {"bad 1", std::nullopt, ""},
        {"gone 1", std::nullopt, ""},
        {"empty 1", std::nullopt, ""},
        {"lego 1", std::nullopt, ""},
        {"bare 1", std::nullopt, ""},
        {"x 1", std::nullopt, ""},
        {"bs10179", std::nullopt, ""},
        {" bs 1", std::nullopt, ""},
    };
    for (const auto& c : cases) {
        const std::optional<KeywordSearch> found = load.table.Match(c.query);
        ASSERT_EQ(found.has_value(), c.keys.has_value()) << c.query;
        if (found) {
            EXPECT_EQ(found->keys, *c.keys) << c.query;
            EXPECT_EQ(found->query, c.rest) << c.query;
        }
    }
    const std::vector<std::pair<std::string, std::string>> refused{{"bad", "Atlantis"}, {"lego", "lego.com"}};
    ASSERT_EQ(load.refused.size(), refused.size());
    for (std::size_t i = 0; i < refused.size(); ++i) {
        EXPECT_EQ(load.refused[i].word, refused[i].first);
        EXPECT_EQ(load.refused[i].name, refused[i].second);
    }
}

// No file, no section: no keyword, so every query is searched as typed.
TEST(LoadKeywords, NoneByDefault) {
    TempFolder folder;
    const KeywordLoad load =
        LoadKeywords({folder.path() / "Settings.ini", folder.path() / "Default.ini"}, BuiltInSites());
    EXPECT_FALSE(load.table.Match("bs 10179"));
    EXPECT_TRUE(load.refused.empty());
}

} // namespace
} // namespace tilmora
