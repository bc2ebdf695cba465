// SPDX-License-Identifier: GPL-3.0-or-later
#include "LaunchRecords.h"

#include <fcntl.h>
#include <unistd.h>

namespace tilmora::testing_support {

// Encodes the record first and hands it over in a single write; O_APPEND places that write at the
// file's current end. A short write counts as failure, though its bytes stay in the file.
bool AppendLaunchRecord(const std::filesystem::path& file, const LaunchRecord& fields) {
    const std::string record = EncodeLaunchRecord(fields);
    const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        return false;
    }
    const bool written = ::write(fd, record.data(), record.size()) == static_cast<ssize_t>(record.size());
    ::close(fd);
    return written;
}

} // namespace tilmora::testing_support
