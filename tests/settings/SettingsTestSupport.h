// SPDX-License-Identifier: GPL-3.0-or-later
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

// "FILE: Problem", followed by " WHERE" or " (REASON)" where the failure has one.
std::string Described(const std::filesystem::path& file, const WriteFailure& failure);

class FakeSettingsUi : public SettingsUi {
public:
    MessageAnswer AskSaveOnExit() override {
        ++questions;
        return answer;
    }
    void ShowSaveFailure(const std::filesystem::path& file, const WriteFailure& failure) override {
        warnings.push_back(Described(file, failure));
    }
    WriteError RunSave(const std::function<WriteError()>& save) override { return save(); }

    MessageAnswer answer = MessageAnswer::No;
    int questions = 0;
    // Each as Described gives it.
    std::vector<std::string> warnings;
};

// ASCII text as UTF-16 code units in the given byte order, without a byte-order mark.
std::string Utf16(const std::string& ascii, bool bigEndian = false);

// POSIX systems only.
//
// Runs `body` in a child process and returns what it returned; "<child failed>" when
// the child did not end normally.
std::string RunInChild(const std::function<std::string()>& body);
// The same without root's right to ignore file permissions. Paths it uses must first
// go through GiveToUnprivileged.
std::string RunUnprivileged(const std::function<std::string()>& body);
void GiveToUnprivileged(const std::filesystem::path& path);

// Runs `body` in a child process; the child ends with _exit and never returns here.
int StartChild(const std::function<void()>& body);
// The child's exit status (the waitpid form).
int WaitForChild(int pid);

} // namespace tilmora::testing_support
