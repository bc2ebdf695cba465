// SPDX-License-Identifier: GPL-3.0-or-later
#include "UnsavableFile.h"

#include <system_error>
#include <windows.h>

namespace tilmora::testing_support {

namespace fs = std::filesystem;

// Open in another program that lets others read it but not write it, as a sync client, a
// backup or a spreadsheet holds a file. The read-only attribute would not do: Wine maps it
// onto the mode bits, which a test run as root writes through.
std::shared_ptr<void> MakeUnsavable(const fs::path& file) {
    HANDLE handle = CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), file.string());
    }
    return {handle, CloseHandle};
}

// The system's own words, in the language the program runs in.
std::string UnsavableReason() {
    return std::system_category().message(ERROR_SHARING_VIOLATION);
}

// The profile calls do not say which part of the path is not a folder.
std::string FileInPlaceOfFolderReason(const fs::path&) {
    return std::system_category().message(ERROR_PATH_NOT_FOUND);
}

} // namespace tilmora::testing_support
