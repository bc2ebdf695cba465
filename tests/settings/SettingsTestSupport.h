#pragma once

#include "SearchSelection.h"
#include "SettingsFiles.h"
#include "SettingsUi.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tilmora::testing_support {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();
    const std::filesystem::path& path() const { return path_; }
    // Settings.ini and Default.ini in this folder.
    SettingsFiles Files() const;

private:
    std::filesystem::path path_;
};

class FakeSettingsUi : public SettingsUi {
public:
    MessageAnswer AskSaveOnExit() override {
        ++questions;
        return answer;
    }
    void ShowSaveFailure(const std::string& text) override { warnings.push_back(text); }

    MessageAnswer answer = MessageAnswer::No;
    int questions = 0;
    std::vector<std::string> warnings;
};

void WriteFile(const std::filesystem::path& file, const std::string& content);
// The file's bytes; "<missing>" when it cannot be read.
std::string FileContent(const std::filesystem::path& file);

// ASCII text as UTF-16 code units in the given byte order, without a byte-order mark.
std::string Utf16(const std::string& ascii, bool bigEndian = false);

// The box names of the sixteen selection boxes, chkdontshow and chkmin that are ticked.
std::vector<std::string> TickedBoxes(const SearchSelection& selection);

// POSIX systems only.
//
// Runs `body` in a child process without root's right to ignore file permissions, and
// returns what it returned. Paths it uses must first go through GiveToUnprivileged.
std::string RunUnprivileged(const std::function<std::string()>& body);
void GiveToUnprivileged(const std::filesystem::path& path);

// Sets an environment variable, or unsets it for an empty optional, until destroyed.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const std::optional<std::string>& value);
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
    ~ScopedEnvironment();

private:
    const char* name_;
    std::optional<std::string> saved_;
};

// Runs `body` in a child process; the child ends with _exit and never returns here.
int StartChild(const std::function<void()>& body);
// The child's exit status (the waitpid form).
int WaitForChild(int pid);

} // namespace tilmora::testing_support
