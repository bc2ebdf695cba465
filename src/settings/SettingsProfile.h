// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tilmora {

// Why a save wrote nothing, in the terms of the user's settings file rather than of
// the helper files a save uses.
enum class SaveProblem {
    FolderNotWritable, // the folder `where` cannot be written to
    NotAFolder,        // `where`, on the way to the file, is a file
    IsAFolder,         // the settings file is a folder
    NotAFile,          // the settings file is a device, a pipe or the like
    FileNotReadable,   // the file may not be read by this user, so it cannot be edited
    ReadOnly,          // the file lacks its owner's write permission
    FileNotWritable,   // the file may not be written by this user
    FileTooLarge,      // the file is larger than a settings file can be
    ResultTooLarge,    // the settings would make it larger than that
    DiskFull,          // no room left on the disk, or in the user's quota
    LockHeld,          // another Tilmora is saving, for longer than a save waits
    InTheWay,          // `where`, which a save needs to make, is taken by something else
    OthersLink,        // `where` is a link that another user made, which a save does not follow
    System,            // the system's own words, `reason`
};

struct WriteFailure {
    SaveProblem problem;
    std::filesystem::path where = {};
    std::string reason = {};
};

// Empty when the file was written.
using WriteError = std::optional<WriteFailure>;

struct ProfileEntry {
    std::string_view key;
    std::string_view value;
};

// Key-by-key access to one section of an INI file; one implementation per platform.
// Names match without regard to letter case, values come back as stored.
//
// The values of `keys`, at most 254 characters each; whatever is missing or
// unreadable reads as the empty text.
std::vector<std::string> ReadProfileValues(const std::filesystem::path& file, std::string_view section,
                                           std::span<const std::string_view> keys);

// Stores every entry, creating the file, the section and the keys where missing and
// replacing the value of a key that exists.
WriteError WriteProfileValues(const std::filesystem::path& file, std::string_view section,
                              std::span<const ProfileEntry> entries);

// Removes what a save killed before its end may have left beside the file, so that the
// folder holds the settings file alone; run at start.
void ClearStaleSaveFile(const std::filesystem::path& file);
// One line of a section listed whole: `key=value`, or a key alone.
struct ProfileLine {
    std::string key;
    std::string value;
    bool hasEquals = true;
};

// Every key line of `section`, in file order, values uncut; nothing where the file or
// the section is missing or unreadable.
std::optional<std::vector<ProfileLine>> ReadProfileSection(const std::filesystem::path& file,
                                                           std::string_view section);

// The whole of one section, as a replacement writes it.
struct ProfileSection {
    std::string_view name;
    std::vector<ProfileLine> lines;
};

// Makes each section's lines the whole of that section, in one replacement, creating the
// file and the sections where missing; every other section and line keeps its bytes.
WriteError ReplaceProfileSections(const std::filesystem::path& file,
                                  std::span<const ProfileSection> sections);

} // namespace tilmora
