#pragma once

#include "common/Failure.h"

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tilmora {

// Why a save wrote nothing: the file that failed (the settings file, or on POSIX
// systems its temporary copy or its lock), the kind of failure and, for
// SettingsNotSaved, the system's error.
struct WriteFailure {
    std::filesystem::path file;
    FailureKind kind;
    std::error_code error;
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

} // namespace tilmora
