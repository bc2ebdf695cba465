// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace tilmora {

// How a settings file stores its text. The INI layer works on UTF-8, the 8-bit
// encoding of this platform; a write puts the text back in the file's own form.
enum class SettingsFileEncoding {
    EightBit,    // bytes as they are, never re-encoded
    Utf8WithBom, // UTF-8 after a byte-order mark
    Utf16Le,     // UTF-16 after the byte-order mark FF FE
    Utf16Be,     // UTF-16 after the byte-order mark FE FF
};

struct SettingsFileText {
    SettingsFileEncoding encoding = SettingsFileEncoding::EightBit;
    std::string text; // without the byte-order mark
};

// As the Windows profile reader tells them: by the byte-order mark alone, so UTF-16
// without one is 8-bit text (full of NULs, and so empty to the INI reader).
SettingsFileText DecodeSettingsFile(std::string bytes);

// The file's bytes for the text, in its encoding and with its byte-order mark.
std::string EncodeSettingsFile(const SettingsFileText& file);

} // namespace tilmora
