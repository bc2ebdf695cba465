// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsTestSupport.h"
#include "settings/SettingsLoadSave.h"
#include "settings/SettingsStorage.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace tilmora {
namespace {

namespace fs = std::filesystem;
using testing_support::FakeSettingsUi;
using testing_support::FileContent;
using testing_support::FilesIn;
using testing_support::ScopedEnvironment;
using testing_support::TempFolder;
using testing_support::WriteFile;

// Checks the lock around a save: what it leaves on the disk, that an unusable runtime folder does
// not stop it, and that a second writer gives up in time. Real saves go through
// SaveCurrentSettings into temporary folders, and the sorted listings from Names then show any
// stray file beside the expected ones. The last test puts a second process in the way and steers
// it with two pipes, so that the lock is surely held while the save is tried.
std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// One ticked box makes a save that shows in the file: the held-lock test starts from Lego=False,
// so a save that got through would change that line.
SearchSelection SomeSelection() {
    SearchSelection selection;
    SetBoxValue(selection, "chklego", 1);
    return selection;
}

// The lock is the folder itself: nothing is left that another user, root or a killed
// writer could own, with a runtime folder or without.
TEST(SettingsLock, LeavesNoLockFileAnywhere) {
    for (const bool withRuntimeFolder : {true, false}) {
        SCOPED_TRACE(withRuntimeFolder ? "with a runtime folder" : "without one");
        // The runtime folder is made in both rounds, even when the variable is unset, so that it
        // can be listed as empty at the end of each.
        TempFolder runtime;
        const ScopedEnvironment runtimeFolder(
            "XDG_RUNTIME_DIR", withRuntimeFolder ? std::optional(runtime.path().string()) : std::nullopt);
        TempFolder settings;
        const SettingsFiles files = FilesIn(settings);
        TempFolder elsewhere;
        const SettingsFiles linked{elsewhere.path() / "link.ini", {}};
        // The link points to a file that does not exist yet. The first save below creates it, and
        // the second one then reaches it through the link.
        fs::create_symlink(files.userFile, linked.userFile);

        FakeSettingsUi ui;
        SaveCurrentSettings(SomeSelection(), files, ui);
        SaveCurrentSettings(SomeSelection(), linked, ui);
        EXPECT_TRUE(ui.warnings.empty());
        EXPECT_EQ(Names(settings.path()), std::vector<std::string>{"Settings.ini"});
        // A lock or temporary file made beside the link, and not beside the file it points to,
        // would show up here.
        EXPECT_EQ(Names(elsewhere.path()), std::vector<std::string>{"link.ini"});
        EXPECT_EQ(Names(runtime.path()), std::vector<std::string>{});
    }
}

// After `su otheruser` without `-`, the runtime folder is still the first user's.
TEST(SettingsLock, ARuntimeFolderThatCannotBeWrittenToDoesNotMatter) {
    TempFolder runtime;
    ::chmod(runtime.path().c_str(), 0500);
    const ScopedEnvironment runtimeFolder("XDG_RUNTIME_DIR", runtime.path().string());
    TempFolder settings;
    const SettingsFiles files = FilesIn(settings);
    // Only the settings folder is handed over. In a run as root the runtime folder stays root's,
    // so it belongs to someone other than the user who saves.
    testing_support::GiveToUnprivileged(settings.path());
    // Root would pass over the 0500 mode, so the save runs without root's rights in a child
    // process. The child's ui is out of reach from here, so the outcome comes back as text:
    // "saved", or the first warning, which a failed comparison then prints.
    const std::string shown = testing_support::RunUnprivileged([&] {
        FakeSettingsUi ui;
        SaveCurrentSettings(SomeSelection(), files, ui);
        return ui.warnings.empty() ? std::string("saved") : ui.warnings.front();
    });
    EXPECT_EQ(shown, "saved");
    EXPECT_EQ(Names(settings.path()), std::vector<std::string>{"Settings.ini"});
}

// Another Tilmora, saving through a link from another folder, holds the lock of the file's
// own folder until told to go on.
TEST(SettingsLock, HeldLockFailsTheSaveWithinThreeSecondsAndKeepsTheFile) {
    TempFolder settings;
    const SettingsFiles files = FilesIn(settings);
    WriteFile(files.userFile, "[Tilmora]\nLego=False\n");
    TempFolder elsewhere;
    const fs::path link = elsewhere.path() / "link.ini";
    fs::create_symlink(files.userFile, link);
    // The child sends one byte through held once it is inside the lock, and waits for one byte
    // from release before it leaves. Both pipes must exist before the child is started, or the two
    // processes would not share them.
    int held[2];
    int release[2];
    ASSERT_EQ(::pipe(held), 0);
    ASSERT_EQ(::pipe(release), 0);
    const int holder = testing_support::StartChild([&] {
        // The function passed in runs while the lock is held, so blocking in it keeps the lock. It
        // leaves the text alone, so the file reads the same before and after this update.
        const WriteError error = UpdateSettingsFile(link, [&](std::string&) {
            char byte = 'h';
            if (::write(held[1], &byte, 1) != 1 || ::read(release[0], &byte, 1) != 1) {
                ::_exit(3);
            }
        });
        ::_exit(error ? 4 : 0);
    });
    char byte = 0;
    // Waits until the child holds the lock. Without this the save below could come first and
    // succeed.
    ASSERT_EQ(::read(held[0], &byte, 1), 1);

    FakeSettingsUi ui;
    // The steady clock is not moved by changes of the system time, which could falsify the
    // measured wait.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(SaveCurrentSettings(SomeSelection(), files, ui));
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_LT(waited, std::chrono::seconds(3));
    EXPECT_EQ(ui.warnings, std::vector<std::string>{files.userFile.string() + ": LockHeld"});
    EXPECT_EQ(FileContent(files.userFile), "[Tilmora]\nLego=False\n");

    // The child may go on only now, after the save has failed and the file was compared. It then
    // finishes its own update and exits with 0; 3 would mean a broken pipe and 4 a failed update.
    ASSERT_EQ(::write(release[1], &byte, 1), 1);
    const int status = testing_support::WaitForChild(holder);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    for (const int fd : {held[0], held[1], release[0], release[1]}) {
        ::close(fd);
    }
}

} // namespace
} // namespace tilmora
