// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>

namespace tilmora::testing_support {

// Replaces the file's bytes with `content`; throws when the file cannot be written,
// so that a test never goes on against a file it did not make.
void WriteFile(const std::filesystem::path& file, const std::string& content);
// The file's bytes; "<missing>" when it cannot be read.
std::string FileContent(const std::filesystem::path& file);

} // namespace tilmora::testing_support
