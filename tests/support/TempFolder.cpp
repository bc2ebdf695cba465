// SPDX-License-Identifier: GPL-3.0-or-later
#include "TempFolder.h"

#include <random>
#include <string>

namespace tilmora::testing_support {

TempFolder::TempFolder() {
    // create_directory makes the folder or reports that the name was taken, so a
    // random name is tried until one is free.
    std::random_device seed;
    std::mt19937_64 random(seed());
    do {
        path_ = std::filesystem::temp_directory_path() / ("tilmora-test-" + std::to_string(random()));
    } while (!std::filesystem::create_directory(path_));
    // Private, as mkdtemp makes it: tests that run as another user see only what they are given.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all);
}

TempFolder::~TempFolder() {
    std::error_code error;
    // Make every folder writable again so that removal cannot fail on a test's chmod.
    for (auto it = std::filesystem::recursive_directory_iterator(path_, error);
         it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (it->is_directory(error) && !it->is_symlink(error)) {
            std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, error);
        }
    }
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                 error);
    std::filesystem::remove_all(path_, error);
}

} // namespace tilmora::testing_support
