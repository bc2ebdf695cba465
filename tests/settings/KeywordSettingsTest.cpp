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

// A site by its settings key, its loader's key or its caption, in any case; nothing else.
TEST(SiteRowByName, KeysAndCaptionsInAnyCase) {
    const struct {
        const char* name;
        std::optional<std::size_t> row;
    } cases[] = {
        {"Brickset", 4},
        {"BRICKSET", 4},
        {"BrickLink", 2},
        {"bricklink catalog", 3},
        {"BL Catalog", 3},
        {"ebay.de", 8},
        {"Ebay Germany", 8},
        {"Lugnet Popup", kPopupRow},
        {"", std::nullopt},
        {"Brick", std::nullopt},
        {" Brickset", std::nullopt},
        {"chkbrickset", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SiteRowByName(c.name), c.row) << c.name;
    }
}

// Lines of [Keywords]: their sites in catalogue order, the user's line in place of the
// default one, and a line that names no site left out and reported by the name.
TEST(LoadKeywords, ReadsBothFilesAndRefusesUnknownSites) {
    TempFolder folder;
    const SettingsFiles files{folder.path() / "Settings.ini", folder.path() / "Default.ini"};
    WriteFile(files.defaultFile, "[Tilmora]\nBrickset=True\n[Keywords]\nbs=Brickset\nold=Peeron\n");
    WriteFile(
        files.userFile,
        "[Keywords]\nshops = Ebay Germany, ebay.com ,Bricklink\nOLD=MISBI\nbad=Brickset,Atlantis\nempty=\n"
        "; a comment\n[Other]\nx=Brickset\n");
    const KeywordLoad load = LoadKeywords(files);

    const struct {
        const char* query;
        std::optional<SiteRows> rows;
        std::string rest;
    } cases[] = {
        {"bs 10179", SiteRows{4}, "10179"}, {"shops  x wing", SiteRows{2, 6, 8}, "x wing"},
        {"old 1", SiteRows{13}, "1"},       {"Old", SiteRows{13}, ""},
        {"bad 1", std::nullopt, ""},        {"x 1", std::nullopt, ""},
        {"bs10179", std::nullopt, ""},      {" bs 1", std::nullopt, ""},
    };
    for (const auto& c : cases) {
        const std::optional<KeywordSearch> found = load.table.Match(c.query);
        ASSERT_EQ(found.has_value(), c.rows.has_value()) << c.query;
        if (found) {
            EXPECT_EQ(found->rows, *c.rows) << c.query;
            EXPECT_EQ(found->query, c.rest) << c.query;
        }
    }
    const std::vector<std::pair<std::string, std::string>> refused{{"bad", "Atlantis"}, {"empty", ""}};
    ASSERT_EQ(load.refused.size(), refused.size());
    for (std::size_t i = 0; i < refused.size(); ++i) {
        EXPECT_EQ(load.refused[i].word, refused[i].first);
        EXPECT_EQ(load.refused[i].name, refused[i].second);
    }
}

// No file, no section: no keyword, so every query is searched as typed.
TEST(LoadKeywords, NoneByDefault) {
    TempFolder folder;
    const KeywordLoad load = LoadKeywords({folder.path() / "Settings.ini", folder.path() / "Default.ini"});
    EXPECT_FALSE(load.table.Match("bs 10179"));
    EXPECT_TRUE(load.refused.empty());
}

} // namespace
} // namespace tilmora
