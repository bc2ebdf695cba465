// SPDX-License-Identifier: GPL-3.0-or-later
#include "StubBrowsers.h"

#include <filesystem>
#include <windows.h>

namespace tilmora::testing_support {

namespace {

// Finds a stub by taking the running executable's own path, which a null module handle asks for,
// and swapping its file name for one the build defines; the current directory plays no part.
std::string BesideThisProgram(const char* fileName) {
    char self[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, self, MAX_PATH);
    return (std::filesystem::path(self).parent_path() / fileName).string();
}

} // namespace

std::string RecorderProgram() {
    return BesideThisProgram(TILMORA_RECORDING_BROWSER_NAME);
}

std::string LateWindowProgram() {
    return BesideThisProgram(TILMORA_LATE_WINDOW_BROWSER_NAME);
}

std::string ConsoleStubProgram() {
    return BesideThisProgram(TILMORA_CONSOLE_BROWSER_NAME);
}

} // namespace tilmora::testing_support
