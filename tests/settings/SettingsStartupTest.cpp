// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsStartup.h"

#include "DefaultIni.h"
#include "SettingsTestSupport.h"
#include "TickedBoxes.h"
#include "settings/SettingsLoadSave.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tilmora {
namespace {

namespace fs = std::filesystem;
using testing_support::FileContent;
using testing_support::TempFolder;
using testing_support::TickedBoxes;
using testing_support::WriteFile;
using Boxes = std::vector<std::string>;

// What the shipped Default.ini ticks.
const Boxes kDefaultTicks{"chkbricklink", "chkbricklinkcat", "chkbrickset", "chkpeeron"};

std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

struct StartCase {
    const char* name;
    const char* userFile; // nullptr: the user has none
    bool staleTemporary;  // a killed save's Settings.ini.tmp lies beside it
    Boxes ticked;
    bool asksOnExit;
    std::vector<std::string> left; // the user's folder afterwards
};

class Start : public testing::TestWithParam<StartCase> {};

// The shipped defaults until the user saves; the user's own file, however empty, once there
// is one; and no helper file of a killed save, which could later be mistaken for settings.
TEST_P(Start, LoadsTheUsersFileOrElseTheDefaultsAndLeavesOnlyTheUsersFile) {
    const StartCase& c = GetParam();
    TempFolder data;
    TempFolder user;
    const SettingsFiles files{user.path() / "Settings.ini", data.path() / "Default.ini"};
    WriteFile(files.defaultFile, std::string(testing_support::kDefaultIniText));
    if (c.userFile != nullptr) {
        WriteFile(files.userFile, c.userFile);
    }
    if (c.staleTemporary) {
        WriteFile(user.path() / "Settings.ini.tmp", "[Tilmora]\nLego=Tr");
    }
    SearchSelection selection;
    SetBoxValue(selection, "chkpic", 1);

    LoadStartupSettings(selection, files);
    EXPECT_EQ(TickedBoxes(selection), c.ticked);
    EXPECT_EQ(selection.showSaveConfirm, c.asksOnExit);
    EXPECT_EQ(Names(user.path()), c.left);
    EXPECT_EQ(FileContent(files.defaultFile), testing_support::kDefaultIniText);

    // Load Custom Settings reads the user's file alone, as it always has.
    LoadCustomSettings(selection, files);
    EXPECT_EQ(TickedBoxes(selection), c.userFile == nullptr ? Boxes{} : c.ticked);
    EXPECT_EQ(Names(user.path()), c.left);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Start,
    testing::Values(
        StartCase{"NoUserFile", nullptr, false, kDefaultTicks, false, {}},
        StartCase{"UsersFile",
                  "[Tilmora]\nLego=True\nShow Save Confirm=True\n",
                  false,
                  {"chklego"},
                  true,
                  {"Settings.ini"}},
        StartCase{"EmptyUsersFile", "", false, {}, false, {"Settings.ini"}},
        StartCase{
            "UsersFileAndAKilledSave", "[Tilmora]\nLego=True\n", true, {"chklego"}, false, {"Settings.ini"}},
        StartCase{"OnlyAKilledSave", nullptr, true, kDefaultTicks, false, {}}),
    [](const auto& param) { return param.param.name; });

} // namespace
} // namespace tilmora
