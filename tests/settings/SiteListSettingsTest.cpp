// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SiteListSettings.h"

#include "IniValue.h"
#include "SettingsTestSupport.h"
#include "TickedBoxes.h"
#include "settings/IniText.h"
#include "settings/SettingsLoadSave.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tilmora {
namespace {

using testing_support::FakeSettingsUi;
using testing_support::FileContent;
using testing_support::FilesIn;
using testing_support::ReadIniValue;
using testing_support::TempFolder;
using testing_support::TickedBoxes;
using testing_support::WriteFile;
using Boxes = std::vector<std::string>;

// Follows the [Sites] section from the file to the site list and back. LoadSiteList picks one list
// and names the file it came from, SetSites hands it to a selection, and LoadCustomSettings then
// ticks the boxes of those sites, so the list has to be set before the ticks are loaded. The
// saving tests look as closely at the lines that must stay as at those that change. Keys keeps the
// order of the list, so the comparisons cover order too.
std::vector<std::string> Keys(const SiteList& sites) {
    std::vector<std::string> keys;
    for (const SearchSite& site : sites) {
        keys.push_back(site.key);
    }
    return keys;
}

TEST(SiteListSettings, WithoutASitesSectionTheBuiltInListStandsAndTicksLoadAsBefore) {
    const TempFolder folder;
    const SettingsFiles files = FilesIn(folder);
    WriteFile(files.userFile, "[Tilmora]\nBricklink=True\nPeeron=True\n");
    const LoadedSiteList loaded = LoadSiteList(files);
    EXPECT_EQ(loaded.read.sites, BuiltInSites());
    EXPECT_TRUE(loaded.read.refused.empty());
    // An empty path marks the built-in list, since no file supplied it. Here Default.ini does not
    // even exist.
    EXPECT_TRUE(loaded.file.empty());
    SearchSelection selection;
    selection.SetSites(loaded.read.sites);
    LoadCustomSettings(selection, files);
    EXPECT_EQ(TickedBoxes(selection), (Boxes{"chkbricklink", "chkpeeron"}));
}

TEST(SiteListSettings, TheUsersSectionIsTheWholeListAndItsTicksAreCaptionKeys) {
    const TempFolder folder;
    const SettingsFiles files = FilesIn(folder);
    // Ticks of sites that are no longer listed stay in the file but tick nothing.
    const std::string text = "[Tilmora]\nRebrickable=True\nBricklink=True\nPeeron=True\n"
                             "[Sites]\nRebrickable=https://rebrickable.com/search/?q=%s\n"
                             "Peeron=http://www.peeron.com/cgi-bin/invcgis/psearch?query=%s\n";
    WriteFile(files.userFile, text);
    // This section names a site the user's file lacks. It must not turn up in the keys below,
    // which shows that the two lists are not merged.
    WriteFile(files.defaultFile, "[Sites]\nBrickset=https://brickset.com/sets?query=%s\n");
    const LoadedSiteList loaded = LoadSiteList(files);
    EXPECT_EQ(Keys(loaded.read.sites), (std::vector<std::string>{"Rebrickable", "Peeron"}));
    EXPECT_EQ(loaded.file, files.userFile);
    SearchSelection selection;
    selection.SetSites(loaded.read.sites);
    LoadCustomSettings(selection, files);
    // Peeron has the same box name as in the built-in list, while Rebrickable's is "site:" and its
    // caption. In the file both ticks go by the caption alone.
    EXPECT_EQ(TickedBoxes(selection), (Boxes{"site:Rebrickable", "chkpeeron"}));

    // Unticking a listed site must write False for it. Bricklink is not in the list, so its True
    // has to survive the same save.
    SetBoxValue(selection, "site:Rebrickable", 0);
    FakeSettingsUi ui;
    ASSERT_TRUE(SaveCurrentSettings(selection, files, ui));
    const std::string saved = FileContent(files.userFile);
    EXPECT_EQ(ReadIniValue(saved, "Tilmora", "Rebrickable"), "False");
    EXPECT_EQ(ReadIniValue(saved, "Tilmora", "Bricklink"), "True");
    // The save owns the ticks alone: the list comes back as it was written (byte for byte
    // where the portable writer saves; the system's profile calls write lines in their own form).
#ifdef _WIN32
    EXPECT_EQ(LoadSiteList(files).read.sites, loaded.read.sites);
#else
    // Both pieces run from the [Sites] header to the end of the text, so everything after the
    // header is compared as well.
    EXPECT_EQ(saved.substr(saved.find("[Sites]")), text.substr(text.find("[Sites]")));
#endif
}

TEST(SiteListSettings, TheDefaultFilesSectionStandsWhereTheUsersFileHasNone) {
    const TempFolder folder;
    const SettingsFiles files = FilesIn(folder);
    WriteFile(files.userFile, "[Tilmora]\nBrickset=True\n");
    // The second line is refused for its address, but that does not spoil the section: Brickset
    // still loads, and Bad is reported in refused.
    WriteFile(files.defaultFile, "[Sites]\nBrickset=https://brickset.com/sets?query=%s\nBad=ftp://x/\n");
    const LoadedSiteList loaded = LoadSiteList(files);
    EXPECT_EQ(Keys(loaded.read.sites), (std::vector<std::string>{"Brickset"}));
    EXPECT_EQ(loaded.read.sites.front().boxName, "chkbrickset");
    // Has to be an ASSERT, because front on an empty vector in the next line would be undefined.
    ASSERT_EQ(loaded.read.refused.size(), 1u);
    EXPECT_EQ(loaded.read.refused.front().line.caption, "Bad");
    EXPECT_EQ(loaded.file, files.defaultFile);
}

TEST(SiteListSettings, AnEmptySectionIsAnEmptyList) {
    const TempFolder folder;
    const SettingsFiles files = FilesIn(folder);
    WriteFile(files.userFile, "[Sites]\n[Tilmora]\nPeeron=True\n");
    // A header without lines still counts as the user's list, unlike a missing section, so the
    // built-in sites do not step in.
    EXPECT_TRUE(LoadSiteList(files).read.sites.empty());
}

TEST(SiteListSettings, SavingTheListLeavesEveryOtherLineAndLoadsBack) {
    const TempFolder folder;
    const SettingsFiles files = FilesIn(folder);
    // Holds what a save could easily disturb: CRLF line endings, comments inside and outside the
    // section, spaces around "=", a blank line and a last line without an ending.
    const std::string before =
        "; mine\r\n[Tilmora]\r\nPeeron = True\r\n\r\n[Sites]\r\nOld=http://old.example/\r\n"
        "; kept\r\n\r\n[Other]\r\nx=1";
    WriteFile(files.userFile, before);
    // Positions 2 and 14 are Bricklink and Peeron, as the expected text below shows. Reordering
    // the built-in list would break this test.
    SiteList sites{BuiltInSites()[2], BuiltInSites()[14]};
    // The third site is made by ReadSiteLines and not by hand, so that all its fields match what
    // loading gives. The last check compares whole sites.
    sites.push_back(
        ReadSiteLines(std::vector<SiteLine>{{"Rebrickable", "https://rebrickable.com/search/?q=%s"}}, {})
            .sites.front());
    ASSERT_EQ(SaveSiteList(sites, {}, files), std::nullopt);
    const std::string after = FileContent(files.userFile);
#ifdef _WIN32
    // The system's profile calls write every line in their own form.
    EXPECT_EQ(ReadIniValue(after, "Tilmora", "Peeron"), "True");
    EXPECT_EQ(ReadIniValue(after, "Other", "x"), "1");
    // The old site must be gone, as the saved list replaces the section's entries and is not added
    // to them.
    EXPECT_EQ(ReadIniValue(after, "Sites", "Old"), "");
#else
    // The new lines take the place of Old directly under the header and use the file's CRLF. The
    // comment and the blank line after them stay, so [Other] is still set apart.
    EXPECT_EQ(after, "; mine\r\n[Tilmora]\r\nPeeron = True\r\n\r\n[Sites]\r\n"
                     "Bricklink=http://www.bricklink.com/search.asp?q=%s\r\n"
                     "Peeron=http://www.peeron.com/cgi-bin/invcgis/psearch?query=%s\r\n"
                     "Rebrickable=https://rebrickable.com/search/?q=%s\r\n"
                     "; kept\r\n\r\n[Other]\r\nx=1");
#endif
    EXPECT_EQ(LoadSiteList(files).read.sites, sites);
}

TEST(ReplaceIniSection, AddsAMissingSectionAndKeepsAFileWithoutLastLineEnding) {
    // After "x=1" a line ending is added first, or the new header would join that line. "[sites]"
    // matches despite its case and keeps its spelling. A replaced last line without an ending
    // stays without one, and of two sections with the same name only the first changes.
    const struct {
        std::string before;
        std::string after;
    } cases[] = {
        {"", "[Sites]\nA=http://a/\n"},
        {"[Tilmora]\nx=1", "[Tilmora]\nx=1\n[Sites]\nA=http://a/\n"},
        {"[sites]", "[sites]\nA=http://a/\n"},
        {"[Sites]\nOld=http://o/", "[Sites]\nA=http://a/"},
        {"[Sites]\nOld=http://o/\n[Sites]\nSecond=x\n", "[Sites]\nA=http://a/\n[Sites]\nSecond=x\n"},
    };
    for (const auto& c : cases) {
        std::string content = c.before;
        const std::vector<std::string> lines{"A=http://a/"};
        ReplaceIniSection(content, "Sites", lines);
        EXPECT_EQ(content, c.after) << c.before;
    }
}

} // namespace
} // namespace tilmora
