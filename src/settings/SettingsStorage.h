// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/SettingsProfile.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace tilmora {

// A settings file is a few hundred bytes; anything past this is not ours, and the cap
// keeps a wrong file (a disk image, /dev/zero behind a link) from filling memory.
inline constexpr std::size_t kMaxSettingsFileBytes = 1024 * 1024;

// How long a save waits for another writer of the same folder before it gives up.
inline constexpr int kSettingsLockWaitMilliseconds = 2000;

// Whole-file access to a settings file, under the INI text layer of POSIX systems. The
// text is UTF-8 whatever the file's encoding (see SettingsFileText.h).
//
// The file's text, or nothing when it is missing, is not a regular file, is larger
// than kMaxSettingsFileBytes or cannot be read for any other reason. Takes no lock.
std::optional<std::string> ReadSettingsFile(const std::filesystem::path& file);

// Read, edit and replace under a lock that every Tilmora writer of the file's folder
// takes, so concurrent writers lose nothing; a lock held longer than
// kSettingsLockWaitMilliseconds fails the save. A missing file starts empty and its
// missing folders are made (mode 0700). The result replaces the file atomically in the
// file's encoding, keeping its permissions, and when root saves, its owner and group; a
// symbolic link is written through to its target. A file without its owner's write bit
// is read-only, and a result over kMaxSettingsFileBytes is refused. A link is followed only
// where it is the saver's, root's or the owner's of the folder it lies in; another's is
// refused (SaveProblem::OthersLink). On failure the file is untouched and no helper file is
// left.
WriteError UpdateSettingsFile(const std::filesystem::path& file,
                              const std::function<void(std::string&)>& edit);

// Removes the temporary file of a save that was killed at its last step, unless another
// writer holds the folder's lock.
void ClearStaleTemporaryFile(const std::filesystem::path& file);

} // namespace tilmora
