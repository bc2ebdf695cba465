// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsLocations.h"

#include "SettingsTestSupport.h"

#include <gtest/gtest.h>
#include <string>

namespace tilmora {
namespace {

namespace fs = std::filesystem;
using testing_support::ScopedEnvironment;
using testing_support::TempFolder;
using testing_support::WriteFile;

// Pins the paths LocateSettingsFiles answers with for a program folder, an installed data folder
// and an environment. The user file is checked with environments written by hand and with one read
// from a process without HOME. The default file is checked against a real folder, before and after
// it holds a Default.ini.
TEST(LocateSettingsFiles, UserFileFromXdgConfigHomeOrHome) {
    struct Case {
        SettingsEnvironment environment;
        fs::path userFile;
    };
    // A relative XDG_CONFIG_HOME counts as unset: "relative/xdg" with the home /home/ann gives the
    // same path under .config as an empty value does.
    for (const Case& c : {Case{{"/xdg", "/home/ann"}, "/xdg/Tilmora/Settings.ini"},
                          Case{{"", "/home/ann"}, "/home/ann/.config/Tilmora/Settings.ini"},
                          Case{{"relative/xdg", "/home/ann"}, "/home/ann/.config/Tilmora/Settings.ini"}}) {
        EXPECT_EQ(LocateSettingsFiles("/nowhere/bin", "/usr/share/tilmora", c.environment).userFile,
                  c.userFile);
    }
}

TEST(LocateSettingsFiles, UserFileStaysAbsoluteWithoutHome) {
    // Both variables are gone only while the environment is read, since the guards end with the
    // lambda. The lookup below works on the returned struct.
    const SettingsEnvironment environment = [] {
        const ScopedEnvironment noHome("HOME", std::nullopt);
        const ScopedEnvironment noXdg("XDG_CONFIG_HOME", std::nullopt);
        return ProcessSettingsEnvironment();
    }();
    EXPECT_TRUE(
        LocateSettingsFiles("/nowhere/bin", "/usr/share/tilmora", environment).userFile.is_absolute());
}

TEST(LocateSettingsFiles, DefaultFileBesideExecutableBeforeInstalledOne) {
    TempFolder folder;
    const SettingsEnvironment environment{"", "/home/ann"};
    EXPECT_EQ(LocateSettingsFiles(folder.path(), "/usr/share/tilmora", environment).defaultFile,
              "/usr/share/tilmora/Default.ini");
    // The call is repeated with nothing changed but this file, so its presence alone must switch
    // the answer.
    WriteFile(folder.path() / "Default.ini", "[Tilmora]\n");
    EXPECT_EQ(LocateSettingsFiles(folder.path(), "/usr/share/tilmora", environment).defaultFile,
              folder.path() / "Default.ini");
}

} // namespace
} // namespace tilmora
