// SPDX-License-Identifier: GPL-3.0-or-later
// A save through the portable storage keeps the file's form. Windows' own writer
// rewrites the whole file instead, so this holds on POSIX systems only.
#include "SettingsTestSupport.h"
#include "SingleSetting.h"

#include <gtest/gtest.h>
#include <string>

namespace tilmora {
namespace {

using namespace std::string_literals;
using testing_support::FileContent;
using testing_support::FilesIn;
using testing_support::ReadSetting;
using testing_support::TempFolder;
using testing_support::Utf16;
using testing_support::WriteFile;
using testing_support::WriteSetting;

// The marks are kept as strings so that a case can put one before the encoded text, byte for byte
// as on disk.
const std::string kLeBom = "\xFF\xFE";
const std::string kBeBom = "\xFE\xFF";
const std::string kUtf8Bom = "\xEF\xBB\xBF";

// Both texts are raw file bytes, mark included, so the comparison also notices a changed encoding
// or a lost mark.
struct EncodedWriteCase {
    const char* name;
    std::string before;
    std::string after;
};

class WriteInFilesForm : public testing::TestWithParam<EncodedWriteCase> {};

TEST_P(WriteInFilesForm, KeepsEncodingByteOrderMarkAndLineEndings) {
    const EncodedWriteCase& c = GetParam();
    TempFolder folder;
    WriteFile(FilesIn(folder).userFile, c.before);
    // WriteSetting gives a value that tests as true when the write failed, so false is success.
    EXPECT_FALSE(WriteSetting(FilesIn(folder), "Tilmora", "Lego", "True"));
    EXPECT_EQ(FileContent(FilesIn(folder).userFile), c.after);
    EXPECT_EQ(ReadSetting(FilesIn(folder), "Tilmora", "Lego"), "True");
}

// The bytes 00 D8 are half of a surrogate pair and have no proper UTF-8 form, yet must survive the
// way through the text and back; the s suffix keeps their leading NUL. In the last case the bytes
// are taken singly: CR is followed by NUL, not LF, so the file's ending is CR alone. The NUL after
// LF is then a last line without an ending, which is why the added text begins with a CR before
// its header.
INSTANTIATE_TEST_SUITE_P(
    Cases, WriteInFilesForm,
    testing::Values(
        EncodedWriteCase{"Utf16LeCrlf", kLeBom + Utf16("[Tilmora]\r\nPeeron=False\r\n"),
                         kLeBom + Utf16("[Tilmora]\r\nPeeron=False\r\nLego=True\r\n")},
        EncodedWriteCase{"Utf16BeCr", kBeBom + Utf16("[Tilmora]\rLego=False\r", true),
                         kBeBom + Utf16("[Tilmora]\rLego=True\r", true)},
        EncodedWriteCase{"Utf16KeepsUnpairedSurrogates", kLeBom + Utf16("[Tilmora]\nX=") + "\x00\xD8"s,
                         kLeBom + Utf16("[Tilmora]\nX=") + "\x00\xD8"s + Utf16("\nLego=True")},
        EncodedWriteCase{"Utf8BomLf", kUtf8Bom + "[Other]\nA=\xC3\xA9",
                         kUtf8Bom + "[Other]\nA=\xC3\xA9\n[Tilmora]\nLego=True\n"},
        EncodedWriteCase{"EightBitCr", "[Tilmora]\rA=\xFF\xE9\r", "[Tilmora]\rA=\xFF\xE9\rLego=True\r"},
        // Without a byte-order mark UTF-16 is 8-bit text, as the Windows profile calls take it.
        EncodedWriteCase{"Utf16WithoutMarkStaysBytes", Utf16("[Tilmora]\r\n"),
                         Utf16("[Tilmora]\r\n") + "\r[Tilmora]\rLego=True\r"}),
    [](const auto& param) { return param.param.name; });

} // namespace
} // namespace tilmora
