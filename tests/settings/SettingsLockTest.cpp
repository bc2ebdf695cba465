#include "SettingsTestSupport.h"
#include "settings/SettingsLoadSave.h"
#include "settings/SettingsStorage.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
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

std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

SearchSelection SomeSelection() {
    SearchSelection selection;
    SetBoxValue(selection, "chklego", 1);
    return selection;
}

TEST(SettingsLock, LiesInTheRuntimeFolderOnePerRealFile) {
    TempFolder runtime;
    TempFolder settings;
    const ScopedEnvironment runtimeFolder("XDG_RUNTIME_DIR", runtime.path().string());
    const SettingsFiles files = FilesIn(settings);
    TempFolder elsewhere;
    const SettingsFiles linked{elsewhere.path() / "link.ini", {}};
    fs::create_symlink(files.userFile, linked.userFile);

    FakeSettingsUi ui;
    SaveCurrentSettings(SomeSelection(), files, ui);
    SaveCurrentSettings(SomeSelection(), linked, ui);
    EXPECT_TRUE(ui.warnings.empty());
    EXPECT_EQ(Names(settings.path()), std::vector<std::string>{"Settings.ini"});
    const std::vector<std::string> locks = Names(runtime.path());
    ASSERT_EQ(locks.size(), 1u);
    EXPECT_TRUE(locks[0].starts_with("tilmora-Settings.ini-") && locks[0].ends_with(".lock")) << locks[0];
}

TEST(SettingsLock, LiesBesideTheFileWithoutRuntimeFolder) {
    TempFolder settings;
    const ScopedEnvironment noRuntimeFolder("XDG_RUNTIME_DIR", std::nullopt);
    FakeSettingsUi ui;
    SaveCurrentSettings(SomeSelection(), FilesIn(settings), ui);
    EXPECT_TRUE(ui.warnings.empty());
    EXPECT_EQ(FileContent(FilesIn(settings).userFile.string() + ".lock"), "");
}

// Another Tilmora saving through a link holds the lock until told to go on.
TEST(SettingsLock, HeldLockFailsTheSaveWithinThreeSecondsAndKeepsTheFile) {
    TempFolder runtime;
    TempFolder settings;
    const ScopedEnvironment runtimeFolder("XDG_RUNTIME_DIR", runtime.path().string());
    const SettingsFiles files = FilesIn(settings);
    WriteFile(files.userFile, "[Tilmora]\nLego=False\n");
    const fs::path link = settings.path() / "link.ini";
    fs::create_symlink(files.userFile, link);
    int held[2];
    int release[2];
    ASSERT_EQ(::pipe(held), 0);
    ASSERT_EQ(::pipe(release), 0);
    const int holder = testing_support::StartChild([&] {
        const WriteError error = UpdateSettingsFile(link, [&](std::string&) {
            char byte = 'h';
            if (::write(held[1], &byte, 1) != 1 || ::read(release[0], &byte, 1) != 1) {
                ::_exit(3);
            }
        });
        ::_exit(error ? 4 : 0);
    });
    char byte = 0;
    ASSERT_EQ(::read(held[0], &byte, 1), 1);

    FakeSettingsUi ui;
    const auto start = std::chrono::steady_clock::now();
    SaveCurrentSettings(SomeSelection(), files, ui);
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_LT(waited, std::chrono::seconds(3));
    const std::vector<Failure> lockHeld{{FailureKind::SettingsLockHeld, {files.userFile.string()}, {}}};
    EXPECT_EQ(ui.warnings, lockHeld);
    EXPECT_EQ(FileContent(files.userFile), "[Tilmora]\nLego=False\n");

    ASSERT_EQ(::write(release[1], &byte, 1), 1);
    const int status = testing_support::WaitForChild(holder);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    for (const int fd : {held[0], held[1], release[0], release[1]}) {
        ::close(fd);
    }
}

} // namespace
} // namespace tilmora
