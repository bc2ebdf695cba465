// SPDX-License-Identifier: GPL-3.0-or-later
// Where the settings lie on Windows, on the real known-folder call (under Wine in the tests).
#include "FileText.h"
#include "TempFolder.h"
#include "settings/SettingsLocations.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace tilmora {
namespace {

namespace fs = std::filesystem;
using testing_support::FileContent;
using testing_support::TempFolder;
using testing_support::WriteFile;

// Checks that the user file lies in the roaming application data folder and the default file
// beside the program, first with the real process environment, then with one that points to
// temporary folders. LocateSettingsFiles does more than name paths here: it makes the user's
// folder and copies a Settings.ini from beside the program when the user has none. The second test
// therefore prepares both places first, makes the call, and then looks at the disk.
TEST(LocateSettingsFilesOnWindows, UserFileInRoamingAppDataDefaultBesideProgram) {
    const SettingsEnvironment environment = ProcessSettingsEnvironment();
    const char* appData = std::getenv("APPDATA");
    ASSERT_NE(appData, nullptr);
    EXPECT_EQ(environment.roamingAppData, fs::path(appData));

    const TempFolder program;
    const SettingsFiles files = LocateSettingsFiles(program.path(), "unused", environment);
    EXPECT_EQ(files.userFile, fs::path(appData) / "Tilmora" / "Settings.ini");
    // The program folder is empty, yet the path beside the program is still the answer, and the
    // installed folder "unused" plays no part.
    EXPECT_EQ(files.defaultFile, program.path() / "Default.ini");
    // Made at start, because the profile calls write into existing folders only.
    EXPECT_TRUE(fs::is_directory(files.userFile.parent_path()));
}

TEST(LocateSettingsFilesOnWindows, FirstStartCarriesOverSettingsBesideProgram) {
    struct Case {
        const char* name;
        std::optional<std::string> besideProgram;
        std::optional<std::string> inAppData;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"old file, first start", "[General]\nold=1\n", std::nullopt, "[General]\nold=1\n"},
        {"old file, user file there", "[General]\nold=1\n", "[General]\nmine=1\n", "[General]\nmine=1\n"},
        {"no old file", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TempFolder program;
        const TempFolder appData;
        const fs::path userFile = appData.path() / "Tilmora" / "Settings.ini";
        // Both files must be in place before LocateSettingsFiles is called, because the carrying
        // over happens inside that call.
        if (c.besideProgram) {
            WriteFile(program.path() / "Settings.ini", *c.besideProgram);
        }
        if (c.inAppData) {
            // Only this case makes the folder beforehand. In the first case it is missing, so the
            // call has to make it before it can copy the old file.
            fs::create_directories(userFile.parent_path());
            WriteFile(userFile, *c.inAppData);
        }
        SettingsEnvironment environment;
        // Pointing the roaming folder at a temporary one keeps the real profile of whoever runs
        // the test out of it.
        environment.roamingAppData = appData.path();
        EXPECT_EQ(LocateSettingsFiles(program.path(), "unused", environment).userFile, userFile);
        if (c.expected) {
            EXPECT_EQ(FileContent(userFile), *c.expected);
        } else {
            // With nothing to carry over, the user file must stay missing and not appear as an
            // empty one.
            EXPECT_FALSE(fs::exists(userFile));
        }
        if (c.besideProgram) {
            // The content is compared too, so the carrying over has to be a copy, not a move. This
            // also holds when the user's own file won.
            EXPECT_EQ(FileContent(program.path() / "Settings.ini"), *c.besideProgram) << "the old file stays";
        }
    }
}

} // namespace
} // namespace tilmora
