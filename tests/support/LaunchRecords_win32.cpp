// SPDX-License-Identifier: GPL-3.0-or-later
#include "LaunchRecords.h"

#include <windows.h>

namespace tilmora::testing_support {

bool AppendLaunchRecord(const std::filesystem::path& file, const LaunchRecord& fields) {
    const std::string record = EncodeLaunchRecord(fields);
    // Opened for appending only: every write goes to the end as one piece.
    const HANDLE handle = CreateFileW(file.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                      nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return false;
    }
    DWORD wrote = 0;
    const BOOL written = WriteFile(handle, record.data(), static_cast<DWORD>(record.size()), &wrote, nullptr);
    CloseHandle(handle);
    return written && wrote == record.size();
}

} // namespace tilmora::testing_support
