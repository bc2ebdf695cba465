// SPDX-License-Identifier: GPL-3.0-or-later
#include "IniValue.h"
#include "SaverKeys.h"
#include "SettingsTestSupport.h"
#include "SingleSetting.h"
#include "TickedBoxes.h"
#include "settings/IniText.h"
#include "settings/SettingsLoadSave.h"
#include "settings/SettingsStorage.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace tilmora {
namespace {

namespace fs = std::filesystem;
using testing_support::FakeSettingsUi;
using testing_support::FileContent;
using testing_support::FilesIn;
using testing_support::GiveToUnprivileged;
using testing_support::kSaverKeys;
using testing_support::ReadIniValue;
using testing_support::RunInChild;
using testing_support::RunUnprivileged;
using testing_support::TempFolder;
using testing_support::TickedBoxes;
using testing_support::WriteFile;
using testing_support::WriteSetting;
using Boxes = std::vector<std::string>;
using namespace std::string_literals;

// Loads and saves run here against real files that are damaged, huge, unreadable or no files at
// all. A load case makes a bad user file and checks which boxes come out ticked. A failing save is
// set up in the test or in a child process with fewer rights or its own mounts, and its warnings
// and any change on disk come back as one string to compare. Later tests cover links, owners and
// modes, writers that run at once, writers killed midway, and files close to the size cap.
std::string Noise(std::size_t size) {
    // The seed is fixed and the standard defines this generator's sequence, so each run gets the
    // same bytes and a failure can be repeated.
    std::mt19937 random(20261222);
    std::string noise(size, '\0');
    for (char& c : noise) {
        c = static_cast<char>(random() & 0xFF);
    }
    return noise;
}

// The file starts with a valid Lego=True and is then stretched with zero bytes to 104857600.
// Loading it must tick nothing, which shows that a file over the cap is dropped whole and not read
// up to the cap.
void MakeHugeFile(const fs::path& file) {
    WriteFile(file, "[Tilmora]\nLego=True\n");
    fs::resize_file(file, 100 * 1024 * 1024);
}

struct BadFileCase {
    const char* name;
    // Gets a path in a fresh folder where nothing exists yet, so it may put a folder, a link or a
    // pipe there.
    std::function<void(const fs::path&)> make;
    Boxes ticked;
};

class BadUserFile : public testing::TestWithParam<BadFileCase> {};

// Opening a pipe for reading normally waits for a writer, and /dev/zero never ends. The test has
// no time limit of its own, so a loader that treats these like common files would show as a run
// that never finishes.
TEST_P(BadUserFile, LoadsWithoutComplaintOrHang) {
    const BadFileCase& c = GetParam();
    TempFolder folder;
    const SettingsFiles files = FilesIn(folder);
    c.make(files.userFile);
    SearchSelection selection;
    // The load must undo both of these settings. No case expects chkpic and no case's file turns
    // the question on, so a load that left the old selection in place would fail.
    SetBoxValue(selection, "chkpic", 1);
    selection.showSaveConfirm = true;
    LoadCustomSettings(selection, files);
    EXPECT_EQ(TickedBoxes(selection), c.ticked);
    EXPECT_FALSE(selection.showSaveConfirm);
}

// The line end after the noise matters: it puts the section header on a line of its own, whatever
// bytes come before it.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadUserFile,
    testing::Values(
        BadFileCase{"BinaryNoise",
                    [](const fs::path& f) { WriteFile(f, Noise(65536) + "\n[Tilmora]\nLego=True\n"); },
                    {"chklego"}},
        BadFileCase{"HundredMebibytes", MakeHugeFile, {}},
        BadFileCase{"NulBytes",
                    [](const fs::path& f) {
                        // A NUL ends a name or a value. "Le\0go" is therefore the key Le and sets
                        // nothing, and Peeron gets "Tr", which does not tick it. Brickset reads as
                        // a whole "True" because its NUL comes after the word.
                        WriteFile(f, "[Tilmora]\nLe\0go=True\nPeeron=Tr\0ue\nBrickset=True\0\nMISBI=True\n"s);
                    },
                    {"chkbrickset", "chkmisbi"}},
        BadFileCase{"HundredThousandCharacterLines",
                    [](const fs::path& f) {
                        const std::string longText(100000, 'k');
                        // The overlong key is unknown, and AuctionBrick's value is "True" followed
                        // by 100000 letters, so neither ticks a box. Peeron's 100000 trailing
                        // blanks are trimmed away, and Lego shows that the lines after the long
                        // ones are still found.
                        WriteFile(f, "[Tilmora]\n" + longText + "=True\nAuctionBrick=True" + longText +
                                         "\nPeeron=True" + std::string(100000, ' ') + "\n" + longText +
                                         "\nLego=True\n");
                    },
                    {"chklego", "chkpeeron"}},
        BadFileCase{"Directory", [](const fs::path& f) { fs::create_directory(f); }, {}},
        BadFileCase{
            "DanglingLink", [](const fs::path& f) { fs::create_symlink(f.parent_path() / "gone", f); }, {}},
        BadFileCase{"Fifo", [](const fs::path& f) { ::mkfifo(f.c_str(), 0600); }, {}},
        BadFileCase{
            "LinkToEndlessDevice", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); }, {}}),
    [](const auto& param) { return param.param.name; });

TEST(BadUserFile, UnreadableFileLoadsAsEmpty) {
    TempFolder folder;
    const SettingsFiles files = FilesIn(folder);
    // Both this text and the starting selection would give one ticked box and "ask", so "0 quiet"
    // can only come from a load that took the file as empty.
    WriteFile(files.userFile, "[Tilmora]\nLego=True\nShow Save Confirm=True\n");
    ::chmod(files.userFile.c_str(), 0);
    GiveToUnprivileged(folder.path());
    GiveToUnprivileged(files.userFile);
    // Root can read a file of mode 0, so the load has to run without root's rights. What the child
    // changes in memory does not reach the test, so it reports in a string.
    const std::string result = RunUnprivileged([&] {
        SearchSelection selection;
        SetBoxValue(selection, "chkpic", 1);
        selection.showSaveConfirm = true;
        LoadCustomSettings(selection, files);
        return std::to_string(TickedBoxes(selection).size()) +
               (selection.showSaveConfirm ? " ask" : " quiet");
    });
    EXPECT_EQ(result, "0 quiet");
}

// Where the failing save runs: in the test, in a child without root's rights, or in a
// child with a mount namespace of its own, whose folder is a full disk or read-only.
enum class Saver { Here, Unprivileged, WritesCutShort, OnFullDisk, OnReadOnlyMount };

// What the message names besides the settings file: nothing, its folder, or the helper file
// that something is in the way of.
enum class Named { Nothing, Folder, Temporary };

// What a failed save showed, for each reason a save can fail.
struct SaveFailureCase {
    const char* name;
    std::function<void(SettingsFiles&)> make; // may move the user file elsewhere
    Saver saver;
    SaveProblem problem;
    Named named = Named::Nothing;
    // The system's own words for the error, set only in the case whose problem is System.
    std::string reason = {};
};

// Stands in for a file too large for the process: writes past a few bytes fail.
void CutWritesShort() {
    ::signal(SIGXFSZ, SIG_IGN);
    // A write past the limit would raise SIGXFSZ and end the process; with the signal ignored it
    // fails with EFBIG instead. A write that crosses the limit is first cut short at 16 bytes, and
    // the next one fails. The hard limit is lowered too and an unprivileged process cannot raise
    // it again, so call this only in a child.
    const rlimit limit{16, 16};
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

// A mount namespace of this process's own, so that what it mounts goes with it.
bool OwnMounts() {
    // A new namespace starts as a copy in which mounts may still be shared with the parent's.
    // Making them private, recursively from the root, keeps later mounts from spreading back. Both
    // calls need administrator rights over mounts.
    return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

// A disk of a few pages at `folder`, filled up once the settings file is on it.
bool FullDiskAt(const fs::path& folder) {
    // The mount hides what the folder held before, so the settings file must be made after it. The
    // chain stops at the first call that fails, so errno still belongs to that call when the
    // caller reports it.
    return OwnMounts() && ::mount("tilmora-full", folder.c_str(), "tmpfs", 0, "size=64k,mode=0755") == 0;
}

void FillUp(const fs::path& folder) {
    // The filler stays on the disk. It is made before the save's first listing of the folder, so
    // it does not count as a trace of the save.
    std::ofstream filler(folder / "filler", std::ios::binary);
    const std::string block(4096, 'x');
    // Each block is flushed so that the disk's refusal shows at once and ends the loop; at most 16
    // blocks of 4096 bytes fit into 64k.
    while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
    }
}

bool ReadOnlyMountOf(const fs::path& folder) {
    // A plain bind mount ignores the read-only flag, so it takes two steps: the bind makes the
    // folder a mount of its own, and the remount then makes that mount alone read-only. This stops
    // root as well, which folder permissions would not.
    return OwnMounts() && ::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
           ::mount(nullptr, folder.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

std::vector<std::string> Listing(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    // With the error code, a path that is no folder gives an empty list instead of an exception.
    // FolderIsAFile relies on this.
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        names.push_back(entry.path().filename().string());
    }
    // Directory order is unspecified, and the lists are compared element by element.
    std::sort(names.begin(), names.end());
    return names;
}

// The bytes of a regular file; reading a pipe would wait for a writer.
std::string ContentIfAFile(const fs::path& file) {
    // A missing path gives the marker too, so a regular file that appears during the save counts
    // as a change.
    return fs::is_regular_file(file) ? FileContent(file) : "<not a file>";
}

// Saves, and tells what was shown, each warning followed by "|", and whether the file
// or its folder changed.
std::string SaveAndTell(const SettingsFiles& files) {
    // These are taken in the process that saves, since the test itself does not see the mounts
    // made in a child.
    const std::string before = ContentIfAFile(files.userFile);
    const std::vector<std::string> listed = Listing(files.userFile.parent_path());
    FakeSettingsUi ui;
    SearchSelection selection;
    // The plain file says Peeron=False, so a save that went through would have to change its
    // bytes.
    SetBoxValue(selection, "chkpeeron", 1);
    SaveCurrentSettings(selection, files, ui);
    std::string shown;
    for (const std::string& warning : ui.warnings) {
        shown += warning + "|";
    }
    // Either remark makes the string differ from the single warning that the test expects, so one
    // comparison also proves that nothing was left behind.
    if (ContentIfAFile(files.userFile) != before) {
        shown += " the file changed";
    }
    if (Listing(files.userFile.parent_path()) != listed) {
        shown += " the folder changed";
    }
    return shown;
}

// Brings about the failure, saves and returns what SaveAndTell saw. The caller builds the expected
// message from files afterwards. In the two mount cases make runs inside the child, so a user file
// moved there would not be seen by the caller; such a case needs one of the other savers.
std::string Attempt(const SaveFailureCase& c, SettingsFiles& files) {
    switch (c.saver) {
    case Saver::Here:
        c.make(files);
        return SaveAndTell(files);
    case Saver::Unprivileged:
    case Saver::WritesCutShort:
        // The setup runs with the test's own rights, because it gives files to another user and
        // can leave some that the saver may not touch.
        c.make(files);
        return RunUnprivileged([&] {
            // The limit is set only now, in the child, so that it hits the save and neither the
            // setup nor the test process.
            if (c.saver == Saver::WritesCutShort) {
                CutWritesShort();
            }
            return SaveAndTell(files);
        });
    case Saver::OnFullDisk:
        return RunInChild([&] {
            // The order is fixed: the mount would hide a file made earlier, and a full disk would
            // have no room for one made later.
            if (!FullDiskAt(files.userFile.parent_path())) {
                // This text ends up in the failed comparison, so a machine that does not allow the
                // mount can be told apart from a save that went wrong.
                return std::string("<no tmpfs: ") + std::strerror(errno) + ">";
            }
            c.make(files);
            FillUp(files.userFile.parent_path());
            return SaveAndTell(files);
        });
    case Saver::OnReadOnlyMount:
        return RunInChild([&] {
            // Here the file comes first, since nothing can be made in the folder once it is
            // read-only.
            c.make(files);
            if (!ReadOnlyMountOf(files.userFile.parent_path())) {
                return std::string("<no read-only mount: ") + std::strerror(errno) + ">";
            }
            return SaveAndTell(files);
        });
    }
    // The switch has no default, so compilers can warn about an enumerator without a case; this
    // line serves only a value outside the enum.
    return "<unknown saver>";
}

class FailedSave : public testing::TestWithParam<SaveFailureCase> {};

TEST_P(FailedSave, WarnsOnceNamingTheSettingsFileAndTheReasonAndLeavesNoTrace) {
    const SaveFailureCase& c = GetParam();
    TempFolder folder;
    SettingsFiles files = FilesIn(folder);
    // Must run before the expected message is built, because the setup may move the user file and
    // the message names the moved path.
    const std::string shown = Attempt(c, files);
    WriteFailure expected{c.problem, {}, c.reason};
    if (c.named == Named::Folder) {
        expected.where = files.userFile.parent_path();
    } else if (c.named == Named::Temporary) {
        expected.where = files.userFile.string() + ".tmp";
    }
    // The comparison is exact: one warning, closed by its bar, and no remark about a changed file
    // or folder after it.
    EXPECT_EQ(shown, testing_support::Described(files.userFile, expected) + "|");
}

void PlainFile(SettingsFiles& files) {
    WriteFile(files.userFile, "[Tilmora]\nPeeron=False\n");
}

// File and folder both go to the unprivileged user, so this setup alone would allow the save. Each
// case built on it adds a single obstacle.
void MakeUnprivilegedFile(SettingsFiles& files) {
    PlainFile(files);
    GiveToUnprivileged(files.userFile.parent_path());
    GiveToUnprivileged(files.userFile);
}

void MakeReadOnlyFolder(SettingsFiles& files) {
    // The file itself stays writable. What the closed folder prevents is making the helper file
    // and renaming it into place.
    MakeUnprivilegedFile(files);
    ::chmod(files.userFile.parent_path().c_str(), 0555);
}

// Root may write any file, so a read-only file must stop root too.
void MakeReadOnlyFile(SettingsFiles& files) {
    PlainFile(files);
    ::chmod(files.userFile.c_str(), 0444);
}

// Another user's file, in a folder the saver may write.
void MakeOthersFile(SettingsFiles& files) {
    // Replacing a file by a rename takes rights on the folder only, so the system would let this
    // saver put a new file in place of the old one. The refusal has to come from a look at the
    // file itself.
    PlainFile(files);
    GiveToUnprivileged(files.userFile.parent_path());
}

void MakeUnreadableFile(SettingsFiles& files) {
    // The owner may write this file but not read it. A save keeps the lines it does not own, which
    // it cannot do without reading them, so it must refuse.
    MakeUnprivilegedFile(files);
    ::chmod(files.userFile.c_str(), 0200);
}

// "File too large" is the C library's untranslated text for EFBIG, the error that the lowered
// limit causes. A read-only mount and a folder without write permission must lead to the same
// problem, with the folder named.
INSTANTIATE_TEST_SUITE_P(
    Cases, FailedSave,
    testing::Values(SaveFailureCase{"ReadOnlyFolder", MakeReadOnlyFolder, Saver::Unprivileged,
                                    SaveProblem::FolderNotWritable, Named::Folder},
                    SaveFailureCase{"ReadOnlyFileSystem", PlainFile, Saver::OnReadOnlyMount,
                                    SaveProblem::FolderNotWritable, Named::Folder},
                    SaveFailureCase{"ReadOnlyFile", MakeReadOnlyFile, Saver::Here, SaveProblem::ReadOnly},
                    SaveFailureCase{"AnotherUsersFile", MakeOthersFile, Saver::Unprivileged,
                                    SaveProblem::FileNotWritable},
                    SaveFailureCase{"UnreadableFile", MakeUnreadableFile, Saver::Unprivileged,
                                    SaveProblem::FileNotReadable},
                    SaveFailureCase{"FullDisk", PlainFile, Saver::OnFullDisk, SaveProblem::DiskFull},
                    SaveFailureCase{"WriteTooLargeForTheProcess", MakeUnprivilegedFile, Saver::WritesCutShort,
                                    SaveProblem::System, Named::Nothing, "File too large"},
                    SaveFailureCase{"TemporaryIsAFolder",
                                    [](SettingsFiles& f) {
                                        PlainFile(f);
                                        // A rename cannot put a file over this folder or use it as
                                        // the helper file, and the message must name it.
                                        fs::create_directory(f.userFile.string() + ".tmp");
                                    },
                                    Saver::Here, SaveProblem::InTheWay, Named::Temporary},
                    SaveFailureCase{"FileIsAFolder",
                                    [](SettingsFiles& f) { fs::create_directory(f.userFile); }, Saver::Here,
                                    SaveProblem::IsAFolder},
                    SaveFailureCase{"FileIsAPipe",
                                    [](SettingsFiles& f) { ::mkfifo(f.userFile.c_str(), 0600); }, Saver::Here,
                                    SaveProblem::NotAFile},
                    SaveFailureCase{"TooLarge", [](SettingsFiles& f) { MakeHugeFile(f.userFile); },
                                    Saver::Here, SaveProblem::FileTooLarge},
                    SaveFailureCase{"FolderIsAFile",
                                    [](SettingsFiles& f) {
                                        // A regular file takes the place of the folder. It must be
                                        // made before the next line, after which parent_path() is
                                        // Tilmora itself.
                                        WriteFile(f.userFile.parent_path() / "Tilmora", "x");
                                        f.userFile = f.userFile.parent_path() / "Tilmora" / "Settings.ini";
                                    },
                                    Saver::Here, SaveProblem::NotAFolder, Named::Folder}),
    [](const auto& param) { return param.param.name; });

TEST(SaveCurrentSettings, KeepsPermissionsAndWritesThroughLinks) {
    TempFolder folder;
    const fs::path elsewhere = folder.path() / "dotfiles";
    fs::create_directory(elsewhere);
    WriteFile(elsewhere / "kept.ini", "[Tilmora]\nLego=True\n");
    ::chmod((elsewhere / "kept.ini").c_str(), 0640);
    const SettingsFiles linked{folder.path() / "linked.ini", {}};
    // This target is relative and counts from the link's own folder, not from the working
    // directory; the other link's target is absolute. The save must follow both kinds.
    fs::create_symlink("dotfiles/kept.ini", linked.userFile);
    const SettingsFiles dangling{folder.path() / "dangling.ini", {}};
    fs::create_symlink(elsewhere / "new.ini", dangling.userFile);

    FakeSettingsUi ui;
    // An empty selection writes False for Lego, so the kept file's True has to change. The second
    // link points to a file that does not exist yet, which the save must create in place.
    SaveCurrentSettings(SearchSelection{}, linked, ui);
    SaveCurrentSettings(SearchSelection{}, dangling, ui);
    EXPECT_TRUE(ui.warnings.empty());
    for (const auto& [link, target] : {std::pair{linked.userFile, elsewhere / "kept.ini"},
                                       std::pair{dangling.userFile, elsewhere / "new.ini"}}) {
        // A rename onto the link's own path would leave a regular file there and the old text at
        // the target.
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_EQ(ReadIniValue(FileContent(target), "Tilmora", "Lego"), "False") << target;
    }
    struct stat info {};
    ASSERT_EQ(::stat((elsewhere / "kept.ini").c_str(), &info), 0);
    // The mask drops the file type and keeps the permission bits. A new file would rarely get 0640
    // by itself, so the mode must have been carried over.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

// `sudo -E tilmora` and a save: the user's file stays the user's.
TEST(SaveCurrentSettings, AsRootKeepsTheOwnerGroupAndModeOfAnotherUsersFile) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root can save another user's file";
    }
    TempFolder folder;
    const SettingsFiles files = FilesIn(folder);
    GiveToUnprivileged(folder.path());
    // The other user writes the file, as their own Tilmora would.
    ASSERT_EQ(RunUnprivileged([&] {
                  WriteFile(files.userFile, "[Tilmora]\nLego=True\n");
                  return std::to_string(::chmod(files.userFile.c_str(), 0640));
              }),
              "0");
    struct stat before {};
    ASSERT_EQ(::stat(files.userFile.c_str(), &before), 0);
    // If root owned the file already, the owner check below would pass even for a save that made
    // the file root's.
    ASSERT_NE(before.st_uid, 0u);

    FakeSettingsUi ui;
    EXPECT_TRUE(SaveCurrentSettings(SearchSelection{}, files, ui));
    EXPECT_TRUE(ui.warnings.empty());
    EXPECT_EQ(ReadIniValue(FileContent(files.userFile), "Tilmora", "Lego"), "False");
    struct stat after {};
    ASSERT_EQ(::stat(files.userFile.c_str(), &after), 0);
    EXPECT_NE(after.st_ino, before.st_ino); // replaced, not written in place
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    EXPECT_EQ(after.st_mode & 07777, 0640u);
}

// `sudo -E tilmora` and a first save into a home that has no settings yet: what root makes
// is the user's, and the user's own save can replace it afterwards.
TEST(SaveCurrentSettings, AsRootMakesFoldersAndFileThatStayTheUsers) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root can save into another user's home";
    }
    TempFolder folder;
    GiveToUnprivileged(folder.path());
    const fs::path config = folder.path() / "config";
    // Neither config nor Tilmora exists yet, so the save has to make both folders as well as the
    // file.
    const SettingsFiles files{config / "Tilmora" / "Settings.ini", {}};
    struct stat home {};
    // The existing folder's owner is the measure: whatever root makes below it must belong to the
    // same user and group.
    ASSERT_EQ(::stat(folder.path().c_str(), &home), 0);

    FakeSettingsUi ui;
    EXPECT_TRUE(SaveCurrentSettings(SearchSelection{}, files, ui));
    EXPECT_TRUE(ui.warnings.empty());
    for (const auto& made : {config, config / "Tilmora", files.userFile}) {
        struct stat info {};
        ASSERT_EQ(::stat(made.c_str(), &info), 0);
        EXPECT_EQ(info.st_uid, home.st_uid) << made;
        EXPECT_EQ(info.st_gid, home.st_gid) << made;
    }
    SearchSelection ticked;
    // Root's save wrote False for BrickLink, so True in the file afterwards proves that the user's
    // save replaced it.
    SetBoxValue(ticked, "chkbricklink", 1);
    EXPECT_EQ(RunUnprivileged([&] {
                  FakeSettingsUi userUi;
                  return std::to_string(SaveCurrentSettings(ticked, files, userUi));
              }),
              "1");
    EXPECT_EQ(ReadIniValue(FileContent(files.userFile), "Tilmora", "BrickLink"), "True");
}

// The portable writer edits in place; the system's private-profile writer rewrites
// the whole file in its own form instead.
TEST(SaveCurrentSettings, ChangesOnlyTheLinesOfItsKeys) {
    TempFolder folder;
    WriteFile(FilesIn(folder).userFile, "; kept\r\n[TILMORA]\r\nbricklink = False\r\nExtra=1\r\n");
    SearchSelection selection;
    SetBoxValue(selection, "chkbricklink", 1);
    FakeSettingsUi ui;
    SaveCurrentSettings(selection, FilesIn(folder), ui);
    // Searching backwards from position 0 can match only at the start, so this checks a prefix.
    // The section lacks most of the keys, and they must follow Extra=1 with CRLF ends,
    // AuctionBrick first; the lines after that one are not compared.
    EXPECT_EQ(FileContent(FilesIn(folder).userFile)
                  .rfind("; kept\r\n[TILMORA]\r\nbricklink = True\r\nExtra=1\r\nAuctionBrick=False\r\n", 0),
              0u);
}

TEST(SaveCurrentSettings, FirstSaveMakesPrivateFolders) {
    TempFolder folder;
    const SettingsFiles files{folder.path() / "config" / "Tilmora" / "Settings.ini", {}};
    FakeSettingsUi ui;
    SaveCurrentSettings(SearchSelection{}, files, ui);
    EXPECT_EQ(ReadIniValue(FileContent(files.userFile), "Tilmora", "Lego"), "False");
    for (const auto& made : {folder.path() / "config", folder.path() / "config" / "Tilmora"}) {
        struct stat info {};
        ASSERT_EQ(::stat(made.c_str(), &info), 0);
        // Under the common umask 022 a folder made with the default mode gets 0755, so 0700 has to
        // be asked for.
        EXPECT_EQ(info.st_mode & 0777, 0700u) << made;
    }
    EXPECT_TRUE(ui.warnings.empty());
}

// Eight writers, each reading, editing and replacing the file once per key, all at once.
TEST(WriteSetting, EightProcessesWritingAtOnceLoseNoKey) {
    constexpr int kWriters = 8;
    constexpr int kKeysEach = 500;
    TempFolder folder;
    const SettingsFiles files = FilesIn(folder);
    // The pipe is a starting gate. A read from it waits while any process holds the write end and
    // returns 0 once the last one has closed it. Each child inherits a write end and must close
    // its own, or it would wait for itself.
    int gate[2];
    ASSERT_EQ(::pipe(gate), 0);
    std::vector<int> writers;
    for (int writer = 0; writer < kWriters; ++writer) {
        writers.push_back(testing_support::StartChild([&, writer] {
            char go;
            ::close(gate[1]);
            if (::read(gate[0], &go, 1) != 0) {
                ::_exit(4);
            }
            for (int i = 0; i < kKeysEach; ++i) {
                const std::string key = "W" + std::to_string(writer) + "-" + std::to_string(i);
                // Two writers that read the same text would each put back a file without the
                // other's key, so a write must keep the others out from its read to its
                // replacement. The exit codes tell a failed gate, 4, from a failed write, 5.
                if (WriteSetting(files, "Tilmora", key, key + "-value")) {
                    ::_exit(5);
                }
            }
        }));
    }
    ::close(gate[0]);
    ::close(gate[1]); // all start when the pipe closes
    for (const int pid : writers) {
        const int status = testing_support::WaitForChild(pid);
        // The raw wait status is printed, in which Linux keeps the exit code in the second byte: 4
        // shows as 1024 and 5 as 1280.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    }
    const std::string content = FileContent(files.userFile);
    std::vector<std::string> lost;
    for (int writer = 0; writer < kWriters; ++writer) {
        for (int i = 0; i < kKeysEach; ++i) {
            const std::string key = "W" + std::to_string(writer) + "-" + std::to_string(i);
            if (ReadIniValue(content, "Tilmora", key) != key + "-value") {
                // Lost keys are gathered, not reported one by one, so a failure shows at once
                // which of the 4000 keys are gone.
                lost.push_back(key);
            }
        }
    }
    EXPECT_EQ(lost, std::vector<std::string>{});
    // Neither a helper file nor a lock file may stay in the folder.
    EXPECT_EQ(Listing(folder.path()), std::vector<std::string>{"Settings.ini"});
}

// The saved values, in table order, as the file holds them.
std::vector<std::string> SavedValues(const std::string& content) {
    std::vector<std::string> values;
    for (const std::string_view key : kSaverKeys) {
        values.push_back(ReadIniValue(content, "Tilmora", key));
    }
    return values;
}

TEST(SaveCurrentSettings, WriterKilledMidLoopLeavesOneWholeSave) {
    TempFolder folder;
    const SettingsFiles files = FilesIn(folder);
    // The two selections tick different boxes and differ in the save question, so a file that
    // mixes both saves matches neither list of values.
    SearchSelection sites;
    for (const char* box : {"chkauctionbrick", "chkbrickset", "chklego", "chkpeeron", "chkmin"}) {
        SetBoxValue(sites, box, 1);
    }
    sites.showSaveConfirm = true;
    SearchSelection popup;
    SetBoxValue(popup, "chkpic", 1);
    SetBoxValue(popup, "chkdontshow", 1);

    FakeSettingsUi ui;
    // Each selection is saved once undisturbed to learn the values it leaves. This also puts a
    // whole file in place before the first kill.
    SaveCurrentSettings(sites, files, ui);
    const std::vector<std::string> sitesSaved = SavedValues(FileContent(files.userFile));
    SaveCurrentSettings(popup, files, ui);
    const std::vector<std::string> popupSaved = SavedValues(FileContent(files.userFile));

    std::mt19937 random(7);
    int left = 0;
    for (int round = 0; round < 12; ++round) {
        const int pid = testing_support::StartChild([&] {
            // The loop has no end and only the signal stops it. Alternating the selections makes
            // each save change the file.
            for (FakeSettingsUi childUi;;) {
                SaveCurrentSettings(sites, files, childUi);
                SaveCurrentSettings(popup, files, childUi);
            }
        });
        // The delay runs from 2000 to 21999 microseconds, so the signal lands at varied points of
        // a save. Even rounds use SIGKILL, which no process can catch to clean up after itself.
        std::this_thread::sleep_for(std::chrono::microseconds(2000 + random() % 20000));
        ::kill(pid, round % 2 == 0 ? SIGKILL : SIGTERM);
        // Waiting makes sure that the writer is gone before the file is read.
        testing_support::WaitForChild(pid);
        const std::vector<std::string> values = SavedValues(FileContent(files.userFile));
        EXPECT_TRUE(values == sitesSaved || values == popupSaved) << "round " << round;
        // The new file is named only for the instant between its link and its rename; a kill
        // there leaves it, and the next start removes it.
        left += Listing(folder.path()) != std::vector<std::string>{"Settings.ini"};
        ClearStaleSaveFile(files.userFile);
        EXPECT_EQ(Listing(folder.path()), std::vector<std::string>{"Settings.ini"}) << "round " << round;
    }
    // The count goes into the test's report and is not checked, since timing decides it.
    RecordProperty("kills_that_left_a_temporary_file", left);
    // The next save goes through; no lock of a killed writer stays behind.
    SaveCurrentSettings(sites, files, ui);
    EXPECT_EQ(SavedValues(FileContent(files.userFile)), sitesSaved);
    EXPECT_TRUE(ui.warnings.empty());
    EXPECT_EQ(Listing(folder.path()), std::vector<std::string>{"Settings.ini"});
}

// `head` padded with one comment line to `size` bytes.
std::string PaddedTo(std::size_t size, const std::string& head) {
    // The 3 stands for "; " and the line end, so the length comes out as exactly size. The head
    // must end its last line, and size must be at least three more than the head, or the unsigned
    // subtraction wraps round.
    return head + "; " + std::string(size - head.size() - 3, 'x') + "\n";
}

struct NearCapCase {
    const char* name;
    std::string content;
    bool saved; // else refused with the file kept
};

class NearTheCap : public testing::TestWithParam<NearCapCase> {};

// A save never writes what the next start would refuse, and the reader takes every file
// up to the cap.
TEST_P(NearTheCap, SaveKeepsTheFileLoadable) {
    const NearCapCase& c = GetParam();
    TempFolder folder;
    const SettingsFiles files = FilesIn(folder);
    WriteFile(files.userFile, c.content);
    SearchSelection selection;
    // The files that are to be refused hold Lego=True and no Peeron, so the load below tells
    // whether the old text or the new one is on disk.
    SetBoxValue(selection, "chkpeeron", 1);
    FakeSettingsUi ui;
    SaveCurrentSettings(selection, files, ui);

    SearchSelection loaded;
    LoadCustomSettings(loaded, files);
    if (c.saved) {
        EXPECT_TRUE(ui.warnings.empty());
        EXPECT_EQ(TickedBoxes(loaded), Boxes{"chkpeeron"});
    } else {
        EXPECT_EQ(ui.warnings, std::vector<std::string>{files.userFile.string() + ": ResultTooLarge"});
        EXPECT_EQ(FileContent(files.userFile), c.content);
        EXPECT_EQ(TickedBoxes(loaded), Boxes{"chklego"});
    }
    EXPECT_LE(fs::file_size(files.userFile), kMaxSettingsFileBytes);
}

// With each key already in the file, a save adds no line. Ticking Peeron turns its False into
// True, which makes an 8-bit text one byte shorter, so even a file of exactly the cap can be
// saved.
std::string AllKeysFalse() {
    std::string keys;
    for (const std::string_view key : kSaverKeys) {
        keys += std::string(key) + "=False\n";
    }
    return keys;
}

// The missing keys need more than the 200 bytes left below the cap. The UTF-16 case leaves the
// same room: half the cap less 101 characters takes the cap less 202 bytes, and the byte-order
// mark adds 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, NearTheCap,
    testing::Values(NearCapCase{"KeysThereResultFits",
                                PaddedTo(kMaxSettingsFileBytes - 200, "[Tilmora]\n" + AllKeysFalse()), true},
                    NearCapCase{"KeysMissingResultTooLarge",
                                PaddedTo(kMaxSettingsFileBytes - 200, "[Tilmora]\nLego=True\n"), false},
                    NearCapCase{"ExactlyTheCapKeysThere",
                                PaddedTo(kMaxSettingsFileBytes, "[Tilmora]\n" + AllKeysFalse()), true},
                    NearCapCase{"Utf16KeysMissing",
                                "\xFF\xFE" + testing_support::Utf16(PaddedTo(kMaxSettingsFileBytes / 2 - 101,
                                                                             "[Tilmora]\nLego=True\n")),
                                false}),
    [](const auto& param) { return param.param.name; });

} // namespace
} // namespace tilmora
