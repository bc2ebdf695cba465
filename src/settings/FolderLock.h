// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <filesystem>

namespace tilmora {

// An exclusive lock of a folder: an open descriptor of the folder itself, which every
// writer of the folder locks, so that no lock file exists that a killed writer, another
// user or root could leave behind. Released when destroyed, or when the process ends.
class FolderLock {
public:
    // Waits at most `wait` for another holder; not at all for a wait of zero. A file system without locks
    // (some network ones) counts as locked, so that its saves go on as they did before any lock.
    FolderLock(const std::filesystem::path& folder, std::chrono::milliseconds wait);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // 0 once held; EWOULDBLOCK when another writer held it for the whole wait; otherwise
    // the error of opening the folder or of the lock.
    int Error() const { return error_; }

private:
    int fd_ = -1;
    int error_ = 0;
};

} // namespace tilmora
