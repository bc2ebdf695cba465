// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsLoadSave.h"

#include "SaverKeys.h"
#include "SettingsTestSupport.h"
#include "SingleSetting.h"
#include "TickedBoxes.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tilmora {
namespace {

using testing_support::FakeSettingsUi;
using testing_support::FileContent;
using testing_support::FilesIn;
using testing_support::kSaverKeys;
using testing_support::TempFolder;
using testing_support::TickedBoxes;
using testing_support::WriteFile;
using testing_support::WriteSetting;
using Boxes = std::vector<std::string>;

// The saved rows of the built-in list, in the save's order, all "False" but those named.
std::string SavedFile(const std::vector<std::string>& trueKeys) {
    // Walks kSaverKeys rather than trueKeys, so the order of the argument does not matter. A name
    // that matches no saver key exactly, case included, adds no row and turns nothing to "True".
    std::string content = "[Tilmora]\n";
    for (const std::string_view key : kSaverKeys) {
        const bool on = std::find(trueKeys.begin(), trueKeys.end(), key) != trueKeys.end();
        content += std::string(key) + "=" + (on ? "True" : "False") + "\n";
    }
    return content;
}

// The saved file's text. The system's own writer ends lines with CR LF, the
// portable one keeps a new file's lines LF only: both read as LF here.
std::string SavedText(const std::filesystem::path& file) {
    std::string text = FileContent(file);
    // Drops every CR, not just those before an LF, so a test that uses this text cannot check line
    // endings.
    std::erase(text, '\r');
    return text;
}

// A selection that every load must overwrite.
SearchSelection DirtySelection() {
    // One box that the popup row ticks, one option box and the confirm flag are set, so a loader
    // that merely adds to the old state is caught.
    SearchSelection selection;
    SetBoxValue(selection, "chkpic", 1);
    SetBoxValue(selection, "chkmin", 1);
    selection.showSaveConfirm = true;
    return selection;
}

// The order in `ticked` counts, as it is compared element by element with what TickedBoxes
// returns: sites first, then chkdontshow and chkmin.
struct LoadCase {
    const char* name;
    std::string content;
    Boxes ticked;
};

class Load : public testing::TestWithParam<LoadCase> {};

// The same content goes into the user file and the default file, so both loaders are held to one
// expected result.
TEST_P(Load, BothLoadersApplyRowsThroughTheRules) {
    const LoadCase& c = GetParam();
    TempFolder folder;
    const SettingsFiles files = FilesIn(folder);
    WriteFile(files.userFile, c.content);
    WriteFile(files.defaultFile, c.content);

    SearchSelection custom = DirtySelection();
    LoadCustomSettings(custom, files);
    EXPECT_EQ(TickedBoxes(custom), c.ticked);

    // A fresh dirty selection is needed here: reusing `custom` would let a default loader that
    // does nothing pass.
    SearchSelection defaults = DirtySelection();
    LoadDefaultSettings(defaults, files);
    EXPECT_EQ(TickedBoxes(defaults), c.ticked);
}

// A popup row set to True leaves chkpic as the only site, dropping AuctionBrick, which is why the
// case with every other key has to keep the popup False. Spaces around the value are ignored, so "
// True " ticks chkbrickset, while "true", "TRUE", "yes" and an empty value tick nothing. Both
// "Bricklink" and the saver's "BrickLink" are read. Case names become part of the test names, so
// they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, Load,
    testing::Values(
        LoadCase{
            "PopupWinsOverEarlierSites", "[Tilmora]\nAuctionBrick=True\nLugnet Popup=True\n", {"chkpic"}},
        LoadCase{"ThreeSitesAndNoPopup",
                 "[Tilmora]\nBricklink=True\nBrickshelf=True\nPeeron=True\nLugnet Popup=False\n",
                 {"chkbricklink", "chkbrickshelf", "chkpeeron"}},
        LoadCase{"OnlyExactTrueTicks",
                 "[Tilmora]\nLego=true\nPeeron=TRUE\nMISBI=\nBrickset= True \nMinimize While Searching=yes\n"
                 "Don't Show Alert=True\n",
                 {"chkbrickset", "chkdontshow"}},
        LoadCase{"SaverSpellingIsRead",
                 "[Tilmora]\nBrickLink=True\nBrickLink Catalog=True\n",
                 {"chkbricklink", "chkbricklinkcat"}},
        LoadCase{"EveryLoaderKeyButThePopup",
                 "[Tilmora]\nAuctionBrick=True\nBIPortal=True\nBricklink=True\nBricklink Catalog=True\n"
                 "Brickset=True\nBrickshelf=True\nEbay=True\nEbay Australia=True\nEbay Germany=True\n"
                 "Ebay France=True\nLego=True\nLugnet=True\nLugnet News=True\nMISBI=True\nPeeron=True\n"
                 "Lugnet Popup=False\nDon't Show Alert=True\nMinimize While Searching=True\n",
                 {"chkauctionbrick", "chkbiportal", "chkbricklink", "chkbricklinkcat", "chkbrickset",
                  "chkbrickshelf", "chkebay", "chkebayau", "chkebayde", "chkebayfr", "chklego", "chklugnet",
                  "chklugnetnews", "chkmisbi", "chkpeeron", "chkdontshow", "chkmin"}},
        LoadCase{"EmptyFile", "", {}}),
    [](const auto& param) { return param.param.name; });

TEST(LoadCustomSettings, SetsShowSaveConfirmFromTheFileOnly) {
    TempFolder folder;
    const SettingsFiles files = FilesIn(folder);
    SearchSelection selection = DirtySelection();
    // No user file has been written at this point: loading still clears the boxes and the flag
    // instead of keeping the old state.
    LoadCustomSettings(selection, files);
    EXPECT_TRUE(TickedBoxes(selection).empty());
    EXPECT_FALSE(selection.showSaveConfirm);

    WriteFile(files.userFile, "[Tilmora]\nShow Save Confirm=True\n");
    LoadCustomSettings(selection, files);
    EXPECT_TRUE(selection.showSaveConfirm);
}

TEST(LoadDefaultSettings, LeavesShowSaveConfirmAsItWas) {
    TempFolder folder;
    const SettingsFiles files = FilesIn(folder);
    // Both starting values are tried against a missing row, True and False, six runs in all, so a
    // loader that sets the flag to a fixed value or takes it from the file fails in some run.
    for (const bool before : {false, true}) {
        for (const std::string content :
             {"", "[Tilmora]\nShow Save Confirm=True\n", "[Tilmora]\nShow Save Confirm=False\n"}) {
            WriteFile(files.defaultFile, content);
            SearchSelection selection = DirtySelection();
            // Has to come after DirtySelection, which sets the flag to true.
            selection.showSaveConfirm = before;
            LoadDefaultSettings(selection, files);
            EXPECT_EQ(selection.showSaveConfirm, before) << content;
            EXPECT_TRUE(TickedBoxes(selection).empty());
        }
    }
}

TEST(SaveCurrentSettings, WritesEverySavedKeyThatLoadsBackAsSaved) {
    TempFolder folder;
    const SettingsFiles files = FilesIn(folder);
    FakeSettingsUi ui;
    SearchSelection selection;
    for (const char* box : {"chkbricklink", "chkbricklinkcat", "chkebayde", "chkmin"}) {
        SetBoxValue(selection, box, 1);
    }
    selection.showSaveConfirm = true;
    SaveCurrentSettings(selection, files, ui);

    EXPECT_EQ(SavedText(files.userFile), SavedFile({"BrickLink", "BrickLink Catalog", "Ebay Germany",
                                                    "Minimize While Searching", "Show Save Confirm"}));
    SearchSelection loaded = DirtySelection();
    // DirtySelection turned the flag on. It is cleared so that the true expected below can only
    // come from the saved file.
    loaded.showSaveConfirm = false;
    LoadCustomSettings(loaded, files);
    EXPECT_EQ(TickedBoxes(loaded), TickedBoxes(selection));
    EXPECT_TRUE(loaded.showSaveConfirm);
    EXPECT_TRUE(ui.warnings.empty());
}

TEST(SaveCurrentSettings, AfterLoadDefaultWritesTheRuledDefaultsAndCurrentConfirm) {
    TempFolder folder;
    const SettingsFiles files = FilesIn(folder);
    FakeSettingsUi ui;
    // AuctionBrick is True here but loses to the popup on loading, so the save writes it as False.
    // The confirm row is False, yet the default loader ignores it and the selection's own true is
    // saved.
    const std::string defaults =
        "[Tilmora]\nAuctionBrick=True\nLugnet Popup=True\nDon't Show Alert=True\nShow Save Confirm=False\n";
    WriteFile(files.defaultFile, defaults);
    SearchSelection selection;
    selection.showSaveConfirm = true;
    LoadDefaultSettings(selection, files);
    SaveCurrentSettings(selection, files, ui);
    EXPECT_EQ(SavedText(files.userFile),
              SavedFile({"Lugnet Popup", "Don't Show Alert", "Show Save Confirm"}));
    // Saving writes the user file and must leave the default file byte for byte as it was.
    EXPECT_EQ(FileContent(files.defaultFile), defaults);
}

TEST(SaveCurrentSettings, LeavesWhatOneWritePerKeyWouldLeave) {
    // Awkward on purpose: a same-named key in another section, a section header in other case, a
    // key in other case with spaces around "=", an unknown key, and a second section of the same
    // name.
    const std::string before =
        "; kept\r\n[Other]\r\nLego=keep\r\n[TILMORA]\r\nbricklink = False\r\nExtra=1\r\n"
        "\r\n[Tilmora]\r\nPeeron=second section\r\n";
    SearchSelection selection;
    SetBoxValue(selection, "chkbricklink", 1);
    SetBoxValue(selection, "chkdontshow", 1);
    FakeSettingsUi ui;

    TempFolder batch;
    WriteFile(FilesIn(batch).userFile, before);
    SaveCurrentSettings(selection, FilesIn(batch), ui);

    // A second folder lets the row-by-row writes start from the same bytes as the batch save.
    // Their result serves as the expected value, so no merged file is spelled out here.
    TempFolder single;
    WriteFile(FilesIn(single).userFile, before);
    // One write a key, in the save's order: the two ticked ones True, the rest False.
    for (const std::string_view key : kSaverKeys) {
        // "Show Save Confirm" gets False too, which matches the selection above, where the flag
        // was never set.
        const bool on = key == "BrickLink" || key == "Don't Show Alert";
        // A false result is taken as a write that succeeded.
        EXPECT_FALSE(WriteSetting(FilesIn(single), "Tilmora", key, on ? "True" : "False"));
    }
    // Compares the raw content, not SavedText, so line endings have to agree as well.
    EXPECT_EQ(FileContent(FilesIn(batch).userFile), FileContent(FilesIn(single).userFile));
}

// `questions` is how often the user must be asked, and `saved` tells whether a user file must
// exist afterwards.
struct ConfirmCase {
    const char* name;
    bool showSaveConfirm;
    MessageAnswer answer;
    int questions;
    bool saved;
};

class ConfirmOnExit : public testing::TestWithParam<ConfirmCase> {};

TEST_P(ConfirmOnExit, AsksOnlyWhenSetAndSavesOnYes) {
    const ConfirmCase& c = GetParam();
    TempFolder folder;
    FakeSettingsUi ui;
    ui.answer = c.answer;
    SearchSelection selection;
    SetBoxValue(selection, "chklego", 1);
    // The flag is itself a saved row, so the "Yes" case expects "Show Save Confirm" as True beside
    // "Lego".
    selection.showSaveConfirm = c.showSaveConfirm;
    ConfirmSaveOnExit(selection, FilesIn(folder), ui);
    EXPECT_EQ(ui.questions, c.questions);
    // "<missing>" stands for a file that does not exist: without a yes, the exit must not even
    // create an empty one.
    EXPECT_EQ(SavedText(FilesIn(folder).userFile),
              c.saved ? SavedFile({"Lego", "Show Save Confirm"}) : "<missing>");
}

// "NotSet" has Yes as its answer, so a save made without asking, or a question asked despite the
// flag, would show up.
INSTANTIATE_TEST_SUITE_P(Cases, ConfirmOnExit,
                         testing::Values(ConfirmCase{"NotSet", false, MessageAnswer::Yes, 0, false},
                                         ConfirmCase{"Yes", true, MessageAnswer::Yes, 1, true},
                                         ConfirmCase{"No", true, MessageAnswer::No, 1, false}),
                         [](const auto& param) { return param.param.name; });

} // namespace
} // namespace tilmora
