// SPDX-License-Identifier: GPL-3.0-or-later
#include "IniValue.h"
#include "SettingsTestSupport.h"
#include "settings/SettingsLoadSave.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace tilmora {
namespace {

namespace fs = std::filesystem;
using testing_support::FakeSettingsUi;
using testing_support::FileContent;
using testing_support::GiveToUnprivileged;
using testing_support::ReadIniValue;
using testing_support::TempFolder;
using testing_support::WriteFile;

enum class User { Root, Nobody };

// Settings.ini is a link to the file of the saver; or, with `viaSharedFolder`, a link of the
// saver's to a second link that lies in a folder that everyone may write.
struct LinkCase {
    const char* name;
    User saver;
    User folderOwner; // of the folder that holds the last link
    User linkOwner;   // of the last link
    bool viaSharedFolder;
    bool followed; // else refused, naming the last link
};

class LinkOwner : public testing::TestWithParam<LinkCase> {};

void Own(const fs::path& path, User owner) {
    if (owner == User::Nobody) {
        GiveToUnprivileged(path);
    }
}

// The warnings of a save by `saver`, each followed by "|".
std::string SaveAs(User saver, const SettingsFiles& files) {
    const auto save = [&] {
        FakeSettingsUi ui;
        SaveCurrentSettings(SearchSelection{}, files, ui);
        std::string shown;
        for (const std::string& warning : ui.warnings) {
            shown += warning + "|";
        }
        return shown;
    };
    return saver == User::Nobody ? testing_support::RunUnprivileged(save) : save();
}

// The kernel's rule of protected_symlinks, for every folder: a stranger who may write the
// settings folder must not point the save at a file of the saver's.
TEST_P(LinkOwner, SaveFollowsOnlyTheLinksOfTheSaverRootOrTheFoldersOwner) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root can make links of two users";
    }
    const LinkCase& c = GetParam();
    TempFolder base;
    ::chmod(base.path().c_str(), 0755);
    // The saver's own file, in a folder of the saver's.
    const fs::path home = base.path() / "home";
    fs::create_directory(home);
    Own(home, c.saver);
    const fs::path target = home / "target.ini";
    WriteFile(target, "[Tilmora]\nLego=True\n");
    ::chmod(target.c_str(), 0600);
    Own(target, c.saver);

    const fs::path folder = base.path() / "settings";
    fs::create_directory(folder);
    const SettingsFiles files{folder / "Settings.ini", {}};
    fs::path last = files.userFile;
    if (c.viaSharedFolder) {
        const fs::path shared = base.path() / "shared";
        fs::create_directory(shared);
        last = shared / "Settings.ini";
        fs::create_symlink(last, files.userFile);
        Own(files.userFile, c.saver);
        Own(folder, c.saver);
        fs::permissions(shared, fs::perms::all);
        Own(shared, c.folderOwner);
    } else {
        fs::permissions(folder, fs::perms::all);
        Own(folder, c.folderOwner);
    }
    fs::create_symlink(target, last);
    Own(last, c.linkOwner);

    const std::string shown = SaveAs(c.saver, files);
    EXPECT_TRUE(fs::is_symlink(files.userFile));
    if (c.followed) {
        EXPECT_EQ(shown, "");
        EXPECT_EQ(ReadIniValue(FileContent(target), "Tilmora", "Lego"), "False");
    } else {
        EXPECT_EQ(shown, testing_support::Described(files.userFile, {SaveProblem::OthersLink, last}) + "|");
        EXPECT_EQ(FileContent(target), "[Tilmora]\nLego=True\n");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LinkOwner,
    testing::Values(
        LinkCase{"SaversOwn", User::Root, User::Root, User::Root, false, true},
        LinkCase{"StrangersInTheSaversFolder", User::Root, User::Root, User::Nobody, false, false},
        // sudo -E tilmora and the user's own dotfiles link
        LinkCase{"FolderOwnersSavedByRoot", User::Root, User::Nobody, User::Nobody, false, true},
        LinkCase{"RootsSavedByAUser", User::Nobody, User::Nobody, User::Root, false, true},
        LinkCase{"StrangersOnTheSecondHop", User::Root, User::Root, User::Nobody, true, false},
        LinkCase{"RootsOnTheSecondHopSavedByAUser", User::Nobody, User::Root, User::Root, true, true}),
    [](const auto& param) { return param.param.name; });

} // namespace
} // namespace tilmora
