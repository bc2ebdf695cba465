#include "SaverKeys.h"
#include "SettingsTestSupport.h"
#include "SingleSetting.h"
#include "TickedBoxes.h"
#include "settings/IniText.h"
#include "settings/SettingsLoadSave.h"
#include "settings/SettingsStorage.h"

#include <csignal>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <string>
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
using testing_support::RunUnprivileged;
using testing_support::TempFolder;
using testing_support::TickedBoxes;
using testing_support::WriteFile;
using testing_support::WriteSetting;
using Boxes = std::vector<std::string>;
using namespace std::string_literals;

std::string Noise(std::size_t size) {
    std::mt19937 random(20261222);
    std::string noise(size, '\0');
    for (char& c : noise) {
        c = static_cast<char>(random() & 0xFF);
    }
    return noise;
}

void MakeHugeFile(const fs::path& file) {
    WriteFile(file, "[Tilmora]\nLego=True\n");
    fs::resize_file(file, 100 * 1024 * 1024);
}

struct BadFileCase {
    const char* name;
    std::function<void(const fs::path&)> make;
    Boxes ticked;
};

class BadUserFile : public testing::TestWithParam<BadFileCase> {};

TEST_P(BadUserFile, LoadsWithoutComplaintOrHang) {
    const BadFileCase& c = GetParam();
    TempFolder folder;
    const SettingsFiles files = FilesIn(folder);
    c.make(files.userFile);
    SearchSelection selection;
    SetBoxValue(selection, "chkpic", 1);
    selection.showSaveConfirm = true;
    LoadCustomSettings(selection, files);
    EXPECT_EQ(TickedBoxes(selection), c.ticked);
    EXPECT_FALSE(selection.showSaveConfirm);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadUserFile,
    testing::Values(
        BadFileCase{"BinaryNoise",
                    [](const fs::path& f) { WriteFile(f, Noise(65536) + "\n[Tilmora]\nLego=True\n"); },
                    {"chklego"}},
        BadFileCase{"HundredMebibytes", MakeHugeFile, {}},
        BadFileCase{"NulBytes",
                    [](const fs::path& f) {
                        WriteFile(f, "[Tilmora]\nLe\0go=True\nPeeron=Tr\0ue\nBrickset=True\0\nMISBI=True\n"s);
                    },
                    {"chkbrickset", "chkmisbi"}},
        BadFileCase{"HundredThousandCharacterLines",
                    [](const fs::path& f) {
                        const std::string longText(100000, 'k');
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
    WriteFile(files.userFile, "[Tilmora]\nLego=True\nShow Save Confirm=True\n");
    ::chmod(files.userFile.c_str(), 0);
    GiveToUnprivileged(folder.path());
    GiveToUnprivileged(files.userFile);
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

// Where the failing save runs: in the test, or in a child without root's rights.
enum class Saver { Here, Unprivileged, WritesCutShort };

// The file a failed save names: the settings file, its temporary copy, its lock beside
// it (no runtime folder in these cases), or the folder that could not hold it.
enum class Named { File, Temporary, Lock, Folder };

fs::path NamedFile(const SettingsFiles& files, Named named) {
    switch (named) {
    case Named::Temporary:
        return files.userFile.string() + ".tmp";
    case Named::Lock:
        return files.userFile.string() + ".lock";
    case Named::Folder:
        return files.userFile.parent_path();
    case Named::File:
        break;
    }
    return files.userFile;
}

// What a failed save showed, and whether the file kept its bytes.
struct SaveFailureCase {
    const char* name;
    std::function<void(SettingsFiles&)> make; // may move the user file elsewhere
    Saver saver;
    Named named;
    std::string reason;
};

// Stands in for a full disk: writes past a few bytes fail.
void CutWritesShort() {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{16, 16};
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

class FailedSave : public testing::TestWithParam<SaveFailureCase> {};

TEST_P(FailedSave, WarnsOnceWithFileAndReasonAndKeepsTheFile) {
    const SaveFailureCase& c = GetParam();
    const testing_support::ScopedEnvironment noRuntimeFolder("XDG_RUNTIME_DIR", std::nullopt);
    TempFolder folder;
    SettingsFiles files = FilesIn(folder);
    c.make(files);
    const std::string before = FileContent(files.userFile);
    const fs::path temporary = files.userFile.string() + ".tmp";
    const bool temporaryBefore = fs::exists(temporary);
    const auto save = [&] {
        FakeSettingsUi ui;
        SearchSelection selection;
        SetBoxValue(selection, "chkpeeron", 1);
        SaveCurrentSettings(selection, files, ui);
        std::string shown;
        for (const std::string& warning : ui.warnings) {
            shown += warning + "|";
        }
        return shown;
    };
    const std::string shown = c.saver == Saver::Here ? save() : RunUnprivileged([&] {
        if (c.saver == Saver::WritesCutShort) {
            CutWritesShort();
        }
        return save();
    });
    EXPECT_EQ(shown, "The settings could not be saved to " + NamedFile(files, c.named).string() + ": " +
                         c.reason + ".|");
    EXPECT_EQ(FileContent(files.userFile), before);
    EXPECT_EQ(fs::exists(temporary), temporaryBefore);
}

void MakeUnprivilegedFile(SettingsFiles& files) {
    WriteFile(files.userFile, "[Tilmora]\nPeeron=False\n");
    GiveToUnprivileged(files.userFile.parent_path());
    GiveToUnprivileged(files.userFile);
}

void MakeReadOnlyFolder(SettingsFiles& files) {
    MakeUnprivilegedFile(files);
    ::chmod(files.userFile.parent_path().c_str(), 0555);
}

// Root may write any file, so a read-only file must stop root too.
void MakeReadOnlyFile(SettingsFiles& files) {
    WriteFile(files.userFile, "[Tilmora]\nPeeron=False\n");
    ::chmod(files.userFile.c_str(), 0444);
}

void MakeTemporaryFolder(SettingsFiles& files) {
    WriteFile(files.userFile, "[Tilmora]\nPeeron=False\n");
    fs::create_directory(files.userFile.string() + ".tmp");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FailedSave,
    testing::Values(SaveFailureCase{"ReadOnlyFolder", MakeReadOnlyFolder, Saver::Unprivileged, Named::Lock,
                                    "Permission denied"},
                    SaveFailureCase{"ReadOnlyFile", MakeReadOnlyFile, Saver::Here, Named::File,
                                    "the file is read-only"},
                    SaveFailureCase{"WriteFails", MakeUnprivilegedFile, Saver::WritesCutShort,
                                    Named::Temporary, "File too large"},
                    SaveFailureCase{"TemporaryIsAFolder", MakeTemporaryFolder, Saver::Here, Named::Temporary,
                                    "Is a directory"},
                    SaveFailureCase{"Directory", [](SettingsFiles& f) { fs::create_directory(f.userFile); },
                                    Saver::Here, Named::File, "Is a directory"},
                    SaveFailureCase{"TooLarge", [](SettingsFiles& f) { MakeHugeFile(f.userFile); },
                                    Saver::Here, Named::File, "File too large"},
                    SaveFailureCase{"FolderIsAFile",
                                    [](SettingsFiles& f) {
                                        WriteFile(f.userFile.parent_path() / "Tilmora", "x");
                                        f.userFile = f.userFile.parent_path() / "Tilmora" / "Settings.ini";
                                    },
                                    Saver::Here, Named::Folder, "Not a directory"}),
    [](const auto& param) { return param.param.name; });

TEST(SaveCurrentSettings, KeepsPermissionsAndWritesThroughLinks) {
    TempFolder folder;
    const fs::path elsewhere = folder.path() / "dotfiles";
    fs::create_directory(elsewhere);
    WriteFile(elsewhere / "kept.ini", "[Tilmora]\nLego=True\n");
    ::chmod((elsewhere / "kept.ini").c_str(), 0640);
    const SettingsFiles linked{folder.path() / "linked.ini", {}};
    fs::create_symlink("dotfiles/kept.ini", linked.userFile);
    const SettingsFiles dangling{folder.path() / "dangling.ini", {}};
    fs::create_symlink(elsewhere / "new.ini", dangling.userFile);

    FakeSettingsUi ui;
    SaveCurrentSettings(SearchSelection{}, linked, ui);
    SaveCurrentSettings(SearchSelection{}, dangling, ui);
    EXPECT_TRUE(ui.warnings.empty());
    for (const auto& [link, target] : {std::pair{linked.userFile, elsewhere / "kept.ini"},
                                       std::pair{dangling.userFile, elsewhere / "new.ini"}}) {
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_EQ(ReadIniValue(FileContent(target), "Tilmora", "Lego"), "False") << target;
    }
    struct stat info {};
    ASSERT_EQ(::stat((elsewhere / "kept.ini").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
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
        EXPECT_EQ(info.st_mode & 0777, 0700u) << made;
    }
    EXPECT_TRUE(ui.warnings.empty());
}

TEST(WriteSetting, TwoProcessesWritingAtOnceLoseNoKey) {
    TempFolder folder;
    const SettingsFiles files = FilesIn(folder);
    int gate[2];
    ASSERT_EQ(::pipe(gate), 0);
    std::vector<int> writers;
    for (const char* prefix : {"A", "B"}) {
        writers.push_back(testing_support::StartChild([&, prefix] {
            char go;
            ::close(gate[1]);
            if (::read(gate[0], &go, 1) != 0) {
                ::_exit(4);
            }
            for (int i = 0; i < 200; ++i) {
                const std::string key = prefix + std::to_string(i);
                if (WriteSetting(files, "Tilmora", key, key + "-value")) {
                    ::_exit(5);
                }
            }
        }));
    }
    ::close(gate[0]);
    ::close(gate[1]); // both start when the pipe closes
    for (const int pid : writers) {
        const int status = testing_support::WaitForChild(pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const std::string content = FileContent(files.userFile);
    std::vector<std::string> lost;
    for (const char* prefix : {"A", "B"}) {
        for (int i = 0; i < 200; ++i) {
            const std::string key = prefix + std::to_string(i);
            if (ReadIniValue(content, "Tilmora", key) != key + "-value") {
                lost.push_back(key);
            }
        }
    }
    EXPECT_EQ(lost, std::vector<std::string>{});
}

// The nineteen saved values, in table order, as the file holds them.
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
    SearchSelection sites;
    for (const char* box : {"chkauctionbrick", "chkbrickset", "chklego", "chkpeeron", "chkmin"}) {
        SetBoxValue(sites, box, 1);
    }
    sites.showSaveConfirm = true;
    SearchSelection popup;
    SetBoxValue(popup, "chkpic", 1);
    SetBoxValue(popup, "chkdontshow", 1);

    FakeSettingsUi ui;
    SaveCurrentSettings(sites, files, ui);
    const std::vector<std::string> sitesSaved = SavedValues(FileContent(files.userFile));
    SaveCurrentSettings(popup, files, ui);
    const std::vector<std::string> popupSaved = SavedValues(FileContent(files.userFile));

    std::mt19937 random(7);
    for (int round = 0; round < 12; ++round) {
        const int pid = testing_support::StartChild([&] {
            for (FakeSettingsUi childUi;;) {
                SaveCurrentSettings(sites, files, childUi);
                SaveCurrentSettings(popup, files, childUi);
            }
        });
        std::this_thread::sleep_for(std::chrono::microseconds(2000 + random() % 20000));
        ::kill(pid, SIGKILL);
        testing_support::WaitForChild(pid);
        const std::vector<std::string> values = SavedValues(FileContent(files.userFile));
        EXPECT_TRUE(values == sitesSaved || values == popupSaved) << "round " << round;
    }
    // The next save goes through although a killed writer may have left its temporary file.
    SaveCurrentSettings(sites, files, ui);
    EXPECT_EQ(SavedValues(FileContent(files.userFile)), sitesSaved);
    EXPECT_TRUE(ui.warnings.empty());
}

// `head` padded with one comment line to `size` bytes.
std::string PaddedTo(std::size_t size, const std::string& head) {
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
    SetBoxValue(selection, "chkpeeron", 1);
    FakeSettingsUi ui;
    SaveCurrentSettings(selection, files, ui);

    SearchSelection loaded;
    LoadCustomSettings(loaded, files);
    if (c.saved) {
        EXPECT_TRUE(ui.warnings.empty());
        EXPECT_EQ(TickedBoxes(loaded), Boxes{"chkpeeron"});
    } else {
        EXPECT_EQ(ui.warnings,
                  std::vector<std::string>{"The settings could not be saved to " + files.userFile.string() +
                                           ": the settings would make it larger than 1 MiB."});
        EXPECT_EQ(FileContent(files.userFile), c.content);
        EXPECT_EQ(TickedBoxes(loaded), Boxes{"chklego"});
    }
    EXPECT_LE(fs::file_size(files.userFile), kMaxSettingsFileBytes);
}

std::string AllKeysFalse() {
    std::string keys;
    for (const std::string_view key : kSaverKeys) {
        keys += std::string(key) + "=False\n";
    }
    return keys;
}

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
