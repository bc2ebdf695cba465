// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tilmora::testing_support {

// One table of settings files for the portable INI layer against the Windows profile
// calls, whichever way the calls are reached: a probe under Wine from the native
// build, or the Win32 layer itself in the Windows build. Wine is the reference.

struct IniRead {
    std::string section;
    std::string key;
};

struct IniTableFile {
    const char* name;
    std::optional<std::string> content; // none: no file
    std::vector<IniRead> reads;
};

struct IniWrite {
    std::string section;
    std::string key;
    std::string value;
};

// Files read as they are, each with the names read from it.
std::vector<IniTableFile> IniReadTable();

// Start files for the writes; each side writes IniWrites() to a copy of its own, then
// both sides read IniWriteReads() from every copy.
std::vector<IniTableFile> IniWriteTable();
const std::vector<IniWrite>& IniWrites();
const std::vector<IniRead>& IniWriteReads();

// Expects the portable layer's value to be the reference's, but for the differences
// that the file form leaves to us, which are listed with their reasons.
void ExpectSameIniRead(const std::string& file, const IniRead& read, const std::string& reference,
                       const std::string& portable);

} // namespace tilmora::testing_support
