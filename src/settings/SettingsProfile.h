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

struct ProfileValue {
    std::string key;
    std::string value;
};

// Key-by-key access to one section of an INI file; one implementation per platform.
// Names match without regard to letter case, values come back as stored.
//
// The values of `keys`, at most 254 characters each; whatever is missing or
// unreadable reads as the empty text.
std::vector<std::string> ReadProfileValues(const std::filesystem::path& file, std::string_view section,
                                           std::span<const std::string_view> keys);

// Every key of the section with its value, in file order; none when the file or the
// section is missing.
std::vector<ProfileValue> ReadProfileSection(const std::filesystem::path& file, std::string_view section);

// Stores every entry, creating the file, the section and the keys where missing and
// replacing the value of a key that exists.
WriteError WriteProfileValues(const std::filesystem::path& file, std::string_view section,
                              std::span<const ProfileEntry> entries);

} // namespace tilmora
