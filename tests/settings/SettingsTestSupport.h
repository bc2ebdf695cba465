#pragma once

#include "FileText.h"
#include "ScopedEnvironment.h"
#include "TempFolder.h"
#include "settings/SettingsFiles.h"
#include "settings/SettingsUi.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace tilmora::testing_support {

// Settings.ini and Default.ini in this folder.
SettingsFiles FilesIn(const TempFolder& folder);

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

// ASCII text as UTF-16 code units in the given byte order, without a byte-order mark.
std::string Utf16(const std::string& ascii, bool bigEndian = false);

// POSIX systems only.
//
// Runs `body` in a child process without root's right to ignore file permissions, and
// returns what it returned. Paths it uses must first go through GiveToUnprivileged.
std::string RunUnprivileged(const std::function<std::string()>& body);
void GiveToUnprivileged(const std::filesystem::path& path);

// Runs `body` in a child process; the child ends with _exit and never returns here.
int StartChild(const std::function<void()>& body);
// The child's exit status (the waitpid form).
int WaitForChild(int pid);

} // namespace tilmora::testing_support
