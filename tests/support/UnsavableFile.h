// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace tilmora::testing_support {

// Makes every save to the settings file `file` fail while the file stays readable, as a user
// of this platform most often meets it, and whoever runs the tests. It stays so until the
// result is dropped.
std::shared_ptr<void> MakeUnsavable(const std::filesystem::path& file);
// The reason the save's warning gives for such a file, after "could not be saved to FILE: ".
std::string UnsavableReason();
// The reason the warning gives when `blocker`, a file, stands in the place of the settings
// file's folder.
std::string FileInPlaceOfFolderReason(const std::filesystem::path& blocker);

} // namespace tilmora::testing_support
