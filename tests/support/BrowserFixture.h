// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TempFolder.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace tilmora::testing_support {

// A desktop of its own in a temporary folder, whose default web browser a test
// chooses: XDG config and data homes with a mimeapps.list and desktop files,
// empty system folders so that the machine's own handlers never answer, and a
// bin folder put first on PATH. Usually the browser is the recording stub
// (tests/support/recording-browser.cpp), whose launches RecordedLaunches reads.
//
// GIO reads the XDG folders once per process, so use the fixture for a child
// process (Environment() as its environment), or call ApplyToThisProcess()
// before anything in the process asks GIO for an application.
//
// Link `tilmora_browser_fixture`; RecordingBrowser() is the stub's path.
class BrowserFixture {
public:
    BrowserFixture();
    BrowserFixture(const BrowserFixture&) = delete;
    BrowserFixture& operator=(const BrowserFixture&) = delete;

    static std::string RecordingBrowser();
    // The stand-in of a real browser (tests/support/standin-browser.cpp).
    static std::string StandInBrowser();

    // Writes a desktop entry with this Exec line and further lines of keys, and
    // makes it the handler of http addresses; answers the entry's path.
    std::filesystem::path RegisterBrowser(const std::string& exec,
                                          const std::string& desktopId = "tilmora-test-browser.desktop",
                                          const std::string& moreKeys = "");
    // Registers the recording stub as the browser.
    std::filesystem::path RegisterRecordingBrowser() { return RegisterBrowser(RecordingBrowser() + " %u"); }

    // Writes a file under Root(), making its folders; `executable` sets the owner's x bit.
    void WriteFile(const std::filesystem::path& relative, const std::string& content,
                   bool executable = false) const;

    const std::filesystem::path& Root() const { return folder_.path(); }
    std::filesystem::path ConfigHome() const { return Root() / "config"; }
    std::filesystem::path DataHome() const { return Root() / "data"; }
    std::filesystem::path RecordFile() const { return Root() / "launches"; }

    // This process's environment with the fixture's variables set.
    std::vector<std::string> Environment() const;
    void ApplyToThisProcess() const;

    // The argument lists of the stub's launches so far, in the order they were recorded.
    std::vector<std::vector<std::string>> RecordedLaunches() const;
    // Waits until at least `count` launches are recorded; false when `timeout` passes first.
    bool WaitForLaunches(std::size_t count,
                         std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;
    // Forgets the launches recorded so far.
    void ClearLaunches() const;

private:
    std::vector<std::pair<std::string, std::string>> Variables() const;

    TempFolder folder_;
};

// The launches in a record file of the stub browsers: each record's fields after the program.
std::vector<std::vector<std::string>> ReadRecordedLaunches(const std::filesystem::path& file);
bool WaitForRecordedLaunches(const std::filesystem::path& file, std::size_t count,
                             std::chrono::milliseconds timeout = std::chrono::seconds(10));

} // namespace tilmora::testing_support
