// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsFileText.h"

#include "SettingsTestSupport.h"

#include <gtest/gtest.h>
#include <string>

namespace tilmora {
namespace {

using namespace std::string_literals;
using testing_support::Utf16;

// Whole files are built as raw bytes, with or without one of these leading marks, and go through
// DecodeSettingsFile. One test checks the encoding found and the text that comes out, which lacks
// the mark and is UTF-8 for both UTF-16 kinds. The other hands the decoded result straight to
// EncodeSettingsFile and expects the very same bytes back.
const std::string kLeBom = "\xFF\xFE";
const std::string kBeBom = "\xFE\xFF";
const std::string kUtf8Bom = "\xEF\xBB\xBF";

TEST(SettingsFileText, TellsTheEncodingByTheByteOrderMarkAlone) {
    struct Case {
        std::string bytes;
        SettingsFileEncoding encoding;
        std::string text;
    };
    for (const Case& c : {
             // Without a mark nothing is guessed: the bytes pass through unchanged, even 0xFF at
             // the end.
             Case{"[Tilmora]\n\xE9\xFF", SettingsFileEncoding::EightBit, "[Tilmora]\n\xE9\xFF"},
             Case{kUtf8Bom + "A=\xC3\xA9", SettingsFileEncoding::Utf8WithBom, "A=\xC3\xA9"},
             Case{kLeBom + Utf16("A=1") + "\xE9\x00\xAC\x20"s, SettingsFileEncoding::Utf16Le,
                  "A=1\xC3\xA9\xE2\x82\xAC"},
             Case{kBeBom + Utf16("A=1", true) + "\xD8\x3D\xDE\x00"s, SettingsFileEncoding::Utf16Be,
                  "A=1\xF0\x9F\x98\x80"},
             Case{Utf16("[Tilmora]"), SettingsFileEncoding::EightBit, Utf16("[Tilmora]")},
             Case{"", SettingsFileEncoding::EightBit, ""},
         }) {
        const SettingsFileText decoded = DecodeSettingsFile(c.bytes);
        EXPECT_EQ(decoded.encoding, c.encoding) << c.text;
        EXPECT_EQ(decoded.text, c.text);
    }
}

TEST(SettingsFileText, GivesBackEveryFileItRead) {
    for (const std::string& bytes : {
             "\xC3\xA9 8-bit \x80\xFF\xFE\r\n"s,
             kUtf8Bom + "\xFF\xC0\x80 not UTF-8",
             kLeBom + Utf16("A=") + "\x00\xD8"s + Utf16("x") +
                 "\x00\xDC\x3D\xD8\x00\xDE"s,                          // lone, lone, pair
             kBeBom + Utf16("A=", true) + "\xDB\xFF\x00\x00\xDC\x00"s, // lone, NUL, lone
             kLeBom,
         }) {
        // Malformed input has to survive the round trip as well. PrintToString keeps NUL and
        // unprintable bytes readable in the failure message.
        EXPECT_EQ(EncodeSettingsFile(DecodeSettingsFile(bytes)), bytes) << testing::PrintToString(bytes);
    }
}

} // namespace
} // namespace tilmora
