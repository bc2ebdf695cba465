#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tilmora {

// The longest value a read returns; longer ones are cut, as the Windows profile calls do.
inline constexpr std::size_t kMaxIniValueLength = 254;

// The value of `key` in `section` of INI text, read as the Windows profile calls read
// it: CR, LF and CRLF end lines; names match without regard to ASCII letter case;
// blanks around names and values are ignored; a NUL ends a name or value; one pair of
// matching quotes around the value is dropped. Only the first section and key of a
// name count. Missing section or key: the empty text.
std::string ReadIniValue(std::string_view content, std::string_view section, std::string_view key);

// The values of several keys, each as ReadIniValue gives it, from one pass over the text.
std::vector<std::string> ReadIniValues(std::string_view content, std::string_view section,
                                       std::span<const std::string_view> keys);

struct IniEntry {
    std::string key;
    std::string value;
};

// Every key of the first section of that name with its value, in file order, each as
// ReadIniValue gives it: the first line of a key counts. A bare name, with no `=`, is no
// entry here, as in the system's section read.
std::vector<IniEntry> ReadIniSection(std::string_view content, std::string_view section);

// Stores `value` under `key`, touching no other line: an existing key keeps its line
// and its spelling, a new key goes after the last key of its section, a new section
// at the end. New lines take the file's own line ending.
void WriteIniValue(std::string& content, std::string_view section, std::string_view key,
                   std::string_view value);

} // namespace tilmora
