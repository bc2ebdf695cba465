// SPDX-License-Identifier: GPL-3.0-or-later
#include "UnsavableFile.h"

namespace tilmora::testing_support {

namespace fs = std::filesystem;

// Without its owner's write permission: the storage refuses it for root too.
std::shared_ptr<void> MakeUnsavable(const fs::path& file) {
    fs::permissions(file, fs::perms::owner_write, fs::perm_options::remove);
    return {nullptr, [file](void*) {
                std::error_code error;
                fs::permissions(file, fs::perms::owner_write, fs::perm_options::add, error);
            }};
}

std::string UnsavableReason() {
    return "the file is read-only";
}

std::string FileInPlaceOfFolderReason(const fs::path& blocker) {
    return blocker.string() + " is a file, not a folder";
}

} // namespace tilmora::testing_support
