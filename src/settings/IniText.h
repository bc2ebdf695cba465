// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tilmora {

// The longest value a read returns; longer ones are cut, as the Windows profile calls do.
inline constexpr std::size_t kMaxIniValueLength = 254;

// The values of several keys in `section` of INI text, from one pass over the text, each
// read as the Windows profile calls read it: CR, LF and CRLF end lines; names match without
// regard to ASCII letter case; blanks around names and values are ignored; a NUL ends a name
// or value; one pair of matching quotes around the value is dropped. Only the first section
// and key of a name count. Missing section or key: the empty text.
std::vector<std::string> ReadIniValues(std::string_view content, std::string_view section,
                                       std::span<const std::string_view> keys);

// Stores `value` under `key`, touching no other line: an existing key keeps its line
// and its spelling, a new key goes after the last key of its section, a new section
// at the end. New lines take the file's own line ending.
void WriteIniValue(std::string& content, std::string_view section, std::string_view key,
                   std::string_view value);

// One key line of a section, as ReadIniValues reads its name and value, uncut.
struct IniKeyLine {
    std::string key;
    std::string value;
    bool hasEquals;
};

// Every key line of the first section named `section`, in file order; nothing where the
// text has no such section (an empty section gives an empty list).
std::optional<std::vector<IniKeyLine>> ReadIniSection(std::string_view content, std::string_view section);

// Replaces the key lines of the first section named `section` with `lines`, each a whole
// line without its ending; the text before, after and between the sections stays byte
// for byte, and the lines after the section's last key (blanks, comments) stay too. A
// missing section is added at the end.
void ReplaceIniSection(std::string& content, std::string_view section, std::span<const std::string> lines);

} // namespace tilmora
