// SPDX-License-Identifier: GPL-3.0-or-later
#include "BrowserFixture.h"

#include "FileText.h"
#include "LaunchRecords.h"

#include <algorithm>
#include <cstdlib>
#include <thread>
#include <unistd.h>

// Lays out a private desktop under a temporary root and reads back what its browsers record there.
// Registering a browser writes files below that root, Variables() names the folders and the record
// file, and Environment() or ApplyToThisProcess() passes those names on. A browser started with
// them appends to RecordFile(), which the launch readers parse afresh at each call.
extern char** environ;

namespace tilmora::testing_support {

namespace fs = std::filesystem;

BrowserFixture::BrowserFixture() {
    for (const char* folder : {"config", "data/applications", "system-config", "system-data", "bin"}) {
        fs::create_directories(Root() / folder);
    }
}

std::string BrowserFixture::RecordingBrowser() {
    return TILMORA_RECORDING_BROWSER;
}

std::string BrowserFixture::StandInBrowser() {
    return TILMORA_STANDIN_BROWSER;
}

// mimeapps.list is rewritten whole, so the last browser registered is the default, while desktop
// files under other ids stay in place. moreKeys lands after the MimeType line in the same group,
// so each further key needs its own line.
fs::path BrowserFixture::RegisterBrowser(const std::string& exec, const std::string& desktopId,
                                         const std::string& moreKeys) {
    const fs::path entry = fs::path("data/applications") / desktopId;
    WriteFile(entry, "[Desktop Entry]\nType=Application\nName=Tilmora Test Browser\nExec=" + exec +
                         "\nMimeType=x-scheme-handler/http;\n" + moreKeys);
    WriteFile("config/mimeapps.list", "[Default Applications]\nx-scheme-handler/http=" + desktopId + "\n");
    return Root() / entry;
}

void BrowserFixture::WriteFile(const fs::path& relative, const std::string& content, bool executable) const {
    const fs::path file = Root() / relative;
    fs::create_directories(file.parent_path());
    // The qualification is needed: inside the class, the plain name finds this member and not the
    // free function.
    testing_support::WriteFile(file, content);
    if (executable) {
        fs::permissions(file, fs::perms::owner_exec, fs::perm_options::add);
    }
}

std::vector<std::pair<std::string, std::string>> BrowserFixture::Variables() const {
    const char* path = std::getenv("PATH");
    return {
        {"XDG_CONFIG_HOME", ConfigHome().string()},
        {"XDG_DATA_HOME", DataHome().string()},
        {"XDG_CONFIG_DIRS", (Root() / "system-config").string()},
        {"XDG_DATA_DIRS", (Root() / "system-data").string()},
        {"PATH", (Root() / "bin").string() + ":" + (path != nullptr ? path : "/usr/bin:/bin")},
        {kLaunchRecordVariable, RecordFile().string()},
    };
}

std::vector<std::string> BrowserFixture::Environment() const {
    const auto variables = Variables();
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        const std::string name = text.substr(0, text.find('='));
        // Inherited entries that the fixture sets itself are dropped, so that no name appears
        // twice: with PATH=/usr/bin inherited, only the PATH from Variables() remains.
        const bool replaced = std::any_of(variables.begin(), variables.end(),
                                          [&name](const auto& variable) { return variable.first == name; });
        if (!replaced) {
            environment.push_back(text);
        }
    }
    for (const auto& [name, value] : variables) {
        environment.push_back(name + "=" + value);
    }
    return environment;
}

void BrowserFixture::ApplyToThisProcess() const {
    for (const auto& [name, value] : Variables()) {
        // The 1 makes setenv replace a value that is already there.
        setenv(name.c_str(), value.c_str(), 1);
    }
}

std::vector<std::vector<std::string>> BrowserFixture::RecordedLaunches() const {
    return ReadRecordedLaunches(RecordFile());
}

bool BrowserFixture::WaitForLaunches(std::size_t count, std::chrono::milliseconds timeout) const {
    return WaitForRecordedLaunches(RecordFile(), count, timeout);
}

void BrowserFixture::ClearLaunches() const {
    std::error_code ignored;
    // The overload with an error code does not throw; a file that was never written is no error
    // here.
    fs::remove(RecordFile(), ignored);
}

std::vector<std::vector<std::string>> ReadRecordedLaunches(const fs::path& file) {
    std::vector<std::vector<std::string>> launches;
    for (LaunchRecord& record : ReadLaunchRecords(file)) {
        // The program comes first; the launches are what it was given.
        if (!record.empty()) {
            record.erase(record.begin());
        }
        launches.push_back(std::move(record));
    }
    return launches;
}

bool WaitForRecordedLaunches(const fs::path& file, std::size_t count, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // The count is tested before the deadline, so launches already recorded give true even with a
    // zero timeout. Records are counted only once whole, so a half-written one keeps the wait
    // going.
    while (ReadRecordedLaunches(file).size() < count) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

} // namespace tilmora::testing_support
