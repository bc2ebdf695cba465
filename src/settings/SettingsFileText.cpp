// SPDX-License-Identifier: GPL-3.0-or-later
// Hand-written UTF-16 conversion rather than iconv or GLib: those refuse unpaired
// surrogates, whereas a file must come back from a save with every line it held.
// Unpaired surrogates travel as their three-byte forms (WTF-8) and return unchanged.
#include "settings/SettingsFileText.h"

#include <cstdint>
#include <utility>

namespace tilmora {

namespace {

// Converts a settings file between its stored bytes and the text the INI layer edits.
// DecodeSettingsFile picks the form from the leading mark and strips it, and EncodeSettingsFile
// puts the mark back, so the encoding must travel with the text from one to the other. UTF-16
// passes through Utf16ToUtf8 on the way in and Utf8ToUtf16 on the way out; the other two forms
// keep their bytes unchecked.
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeBom = "\xFF\xFE";
constexpr std::string_view kUtf16BeBom = "\xFE\xFF";

// Surrogate codes are not rejected: 0xD800 takes the three-byte branch and becomes ED A0 80, which
// Utf8At accepts again. The caller's codes end at 0x10FFFF, so four bytes are enough.
void AppendUtf8(std::string& out, std::uint32_t code) {
    const auto byte = [&](std::uint32_t value) {
        out += static_cast<char>(value);
    };
    if (code < 0x80) {
        byte(code);
    } else if (code < 0x800) {
        byte(0xC0 | code >> 6);
        byte(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        byte(0xE0 | code >> 12);
        byte(0x80 | (code >> 6 & 0x3F));
        byte(0x80 | (code & 0x3F));
    } else {
        byte(0xF0 | code >> 18);
        byte(0x80 | (code >> 12 & 0x3F));
        byte(0x80 | (code >> 6 & 0x3F));
        byte(0x80 | (code & 0x3F));
    }
}

bool IsHighSurrogate(std::uint32_t unit) {
    return unit >= 0xD800 && unit < 0xDC00;
}

bool IsLowSurrogate(std::uint32_t unit) {
    return unit >= 0xDC00 && unit < 0xE000;
}

// An odd last byte is taken as a unit whose other byte is 0, as Wine reads it.
std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian) {
    const auto unitAt = [&](std::size_t i) -> std::uint32_t {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = i + 1 < bytes.size() ? static_cast<unsigned char>(bytes[i + 1]) : 0u;
        return bigEndian ? first << 8 | second : second << 8 | first;
    };
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        std::uint32_t code = unitAt(i);
        // A surrogate without its partner falls through and is stored by itself.
        if (IsHighSurrogate(code) && i + 2 < bytes.size() && IsLowSurrogate(unitAt(i + 2))) {
            // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. The extra step below keeps the
            // low half from being read again.
            code = 0x10000 + ((code - 0xD800) << 10) + (unitAt(i + 2) - 0xDC00);
            i += 2;
        }
        AppendUtf8(text, code);
    }
    return text;
}

// One character of UTF-8 (or WTF-8) at `at`: its code and length; a byte that starts no
// well-formed character is U+FFFD.
std::pair<std::uint32_t, std::size_t> Utf8At(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // 0x80 to 0xBF only continue a character, 0xC0 and 0xC1 could only start overlong forms, and
    // leads from 0xF5 on would pass 0x10FFFF; all get length 0.
    const std::size_t length = lead < 0x80   ? 1
                               : lead < 0xC2 ? 0
                               : lead < 0xE0 ? 2
                               : lead < 0xF0 ? 3
                               : lead < 0xF5 ? 4
                                             : 0;
    if (length == 1) {
        return {lead, 1};
    }
    // Failures report length 1, so the caller moves on by one byte and tries again: a text ending
    // in E2 82 gives two U+FFFD.
    if (length == 0 || at + length > text.size()) {
        return {0xFFFD, 1};
    }
    // Keeps the lead's payload bits: the mask is 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4.
    std::uint32_t code = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) {
            return {0xFFFD, 1};
        }
        code = code << 6 | (next & 0x3F);
    }
    // Indexed by length, to refuse overlong forms: E0 80 80 decodes to 0, below 0x800. Surrogates
    // pass on purpose, since unpaired ones must survive a save.
    constexpr std::uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kLeast[length] || code > 0x10FFFF) {
        return {0xFFFD, 1};
    }
    return {code, length};
}

std::string Utf8ToUtf16(std::string_view text, bool bigEndian) {
    std::string bytes;
    // Enough for any input: one byte of text makes at most one two-byte unit, and four bytes make
    // two units.
    bytes.reserve(text.size() * 2);
    const auto unit = [&](std::uint32_t value) {
        const char high = static_cast<char>(value >> 8);
        const char low = static_cast<char>(value & 0xFF);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    };
    for (std::size_t at = 0; at < text.size();) {
        const auto [code, length] = Utf8At(text, at);
        at += length;
        if (code >= 0x10000) {
            // The reverse of the pairing in Utf16ToUtf8: 0x1F600 less 0x10000 is 0xF600, which
            // splits into D83D and DE00.
            unit(0xD800 + ((code - 0x10000) >> 10));
            unit(0xDC00 + ((code - 0x10000) & 0x3FF));
        } else {
            unit(code);
        }
    }
    return bytes;
}

} // namespace

SettingsFileText DecodeSettingsFile(std::string bytes) {
    if (bytes.starts_with(kUtf8Bom)) {
        bytes.erase(0, kUtf8Bom.size());
        return {SettingsFileEncoding::Utf8WithBom, std::move(bytes)};
    }
    if (bytes.starts_with(kUtf16LeBom)) {
        return {SettingsFileEncoding::Utf16Le, Utf16ToUtf8(std::string_view(bytes).substr(2), false)};
    }
    if (bytes.starts_with(kUtf16BeBom)) {
        return {SettingsFileEncoding::Utf16Be, Utf16ToUtf8(std::string_view(bytes).substr(2), true)};
    }
    return {SettingsFileEncoding::EightBit, std::move(bytes)};
}

std::string EncodeSettingsFile(const SettingsFileText& file) {
    switch (file.encoding) {
    case SettingsFileEncoding::Utf8WithBom:
        return std::string(kUtf8Bom) + file.text;
    case SettingsFileEncoding::Utf16Le:
        return std::string(kUtf16LeBom) + Utf8ToUtf16(file.text, false);
    case SettingsFileEncoding::Utf16Be:
        return std::string(kUtf16BeBom) + Utf8ToUtf16(file.text, true);
    // Leaves the switch for the plain return, which hands the bytes back without a mark.
    case SettingsFileEncoding::EightBit:
        break;
    }
    return file.text;
}

} // namespace tilmora
