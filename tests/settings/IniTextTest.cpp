// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/IniText.h"

#include "IniValue.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace tilmora {
namespace {

using namespace std::string_literals;
using testing_support::ReadIniValue;

// Texts in memory are read and edited as INI files, with no file on disk. A read case names a
// section and a key and gives the value that must come back, where an empty string stands for an
// empty value and for a missing key alike. A write case edits a copy of its text, compares the
// whole result byte for byte and reads the key back, so the write checks lean on the reader that
// the read cases cover. One more test holds a read of many keys at once to the rules of single
// reads.
struct ReadCase {
    // The lambda at the end of the table makes this the suffix of the test's name, so it must be
    // unique there and fit in an identifier.
    const char* name;
    // Cases with a NUL inside need a literal with the s suffix, or the text would end at that NUL.
    std::string content;
    std::string section;
    std::string key;
    std::string expected;
};

class IniRead : public testing::TestWithParam<ReadCase> {};

TEST_P(IniRead, FindsWhatTheProfileCallsFind) {
    const ReadCase& c = GetParam();
    EXPECT_EQ(ReadIniValue(c.content, c.section, c.key), c.expected);
}

// Some results follow from the order of the steps. In NulEndsValue the blank before the NUL is not
// at the line's end, so trimming leaves it and the cut at the NUL gives "True ". A section name
// runs to the last bracket, so "[Tilmora] x]" opens a section called "Tilmora] x". A bare " Lego "
// counts as the key's first line, with an empty value, and hides the Lego=True below it.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniRead,
    testing::Values(
        ReadCase{"Plain", "[Tilmora]\nLego=True\n", "Tilmora", "Lego", "True"},
        ReadCase{"NamesInAnyCaseValueAsStored", "[TILMORA]\nbricklink=tRuE\n", "tilmora", "BrickLink",
                 "tRuE"},
        ReadCase{"BlanksAroundNamesAndValue", "  [ Tilmora ] \n \tLugnet News \t=  True \t\n", "Tilmora",
                 "Lugnet News", "True"},
        ReadCase{"DoubleQuotes", "[Tilmora]\nLego=\"True\"\n", "Tilmora", "Lego", "True"},
        ReadCase{"SingleQuotes", "[Tilmora]\nLego= 'True' \n", "Tilmora", "Lego", "True"},
        ReadCase{"OnlyOnePairOfQuotes", "[Tilmora]\nLego=\"\"x\"\"\n", "Tilmora", "Lego", "\"x\""},
        ReadCase{"UnmatchedQuotesStay", "[Tilmora]\nLego=\"True'\n", "Tilmora", "Lego", "\"True'"},
        ReadCase{"LoneQuoteStays", "[Tilmora]\nLego=\"\n", "Tilmora", "Lego", "\""},
        ReadCase{"CommentIsNoKey", "[Tilmora]\n;Lego=True\n  ; Peeron=True\n", "Tilmora", "Lego", ""},
        ReadCase{"FirstOfRepeatedKey", "[Tilmora]\nLego=first\nLEGO=second\n", "Tilmora", "Lego", "first"},
        ReadCase{"FirstOfRepeatedSection", "[Tilmora]\nLego=first\n[Other]\n[tilmora]\nLego=second\n",
                 "Tilmora", "Lego", "first"},
        ReadCase{"LaterRepeatOfSectionIsNotRead", "[Tilmora]\nLego=1\n[Tilmora]\nPeeron=2\n", "Tilmora",
                 "Peeron", ""},
        ReadCase{"KeyOfNextSectionNotRead", "[Tilmora]\n[Other]\nLego=True\n", "Tilmora", "Lego", ""},
        ReadCase{"KeyBeforeAnySection", "Lego=True\n[Tilmora]\n", "Tilmora", "Lego", ""},
        ReadCase{"Crlf", "[Tilmora]\r\nLego=True\r\nPeeron=False\r\n", "Tilmora", "Lego", "True"},
        ReadCase{"CrOnly", "[Tilmora]\rPeeron=False\rLego=True\r", "Tilmora", "Lego", "True"},
        ReadCase{"MixedEndings", "[Tilmora]\rA=1\nB=2\r\n\r\rLego=True\n", "Tilmora", "Lego", "True"},
        ReadCase{"BareNameHidesLaterLine", "[Tilmora]\n Lego \nLego=True\n", "Tilmora", "Lego", ""},
        ReadCase{"SectionNameEndsAtLastBracket", "[Tilmora] x]\nLego=True\n", "Tilmora", "Lego", ""},
        ReadCase{"TextAfterBracket", "[Tilmora] ; old\nLego=True\n", "Tilmora", "Lego", "True"},
        ReadCase{"NulEndsValue", "[Tilmora]\nLego=True \0x\n"s, "Tilmora", "Lego", "True "},
        ReadCase{"NulEndsSectionName", "[Tilmora\0x]\nLego=True\n"s, "Tilmora", "Lego", "True"},
        ReadCase{"NulEndsName", "[Tilmora]\nLe\0go=True\n"s, "Tilmora", "Le", "True"},
        ReadCase{"LastLineWithoutEnding", "[Tilmora]\nLego=True", "Tilmora", "Lego", "True"},
        ReadCase{"EqualsInValue", "[Tilmora]\nLego=a=b\n", "Tilmora", "Lego", "a=b"},
        ReadCase{"UnknownLinesSkipped", "[Tilmora]\ngarbage\n[unclosed\nLego=True\n", "Tilmora", "Lego",
                 "True"},
        ReadCase{"LongValueCut", "[Tilmora]\nLego=" + std::string(300, 'v') + "\n", "Tilmora", "Lego",
                 std::string(254, 'v')},
        ReadCase{"EmptyValue", "[Tilmora]\nLego=   \n", "Tilmora", "Lego", ""},
        ReadCase{"MissingKey", "[Tilmora]\nPeeron=True\n", "Tilmora", "Lego", ""},
        ReadCase{"MissingSection", "[Other]\nLego=True\n", "Tilmora", "Lego", ""},
        ReadCase{"EmptyText", "", "Tilmora", "Lego", ""},
        ReadCase{"BytesKept", "[Tilmora]\n\xE9t\xE9=\xFF\x80\n", "Tilmora", "\xE9t\xE9", "\xFF\x80"}),
    [](const auto& param) { return param.param.name; });

TEST(IniReadMany, GivesEveryKeyWhatItsOwnReadGives) {
    // The line a=3 repeats A, so A=1 answers for both spellings. C=4 stands in a repeat of the
    // section, which is not read, so "c" comes back empty.
    const std::string content = "[Tilmora]\nA=1\nb= '2' \na=3\n[Other]\nC=x\n[tilmora]\nC=4\n";
    // "a" and "A" ask for the same line, so one line must be able to answer several requests, in
    // the order of the requests.
    const std::vector<std::string_view> keys = {"a", "B", "A", "c", "Missing"};
    EXPECT_EQ(ReadIniValues(content, "TILMORA", keys), (std::vector<std::string>{"1", "2", "1", "", ""}));
}

struct WriteCase {
    const char* name;
    std::string before;
    std::string key;
    std::string value;
    std::string after;
};

class IniWrite : public testing::TestWithParam<WriteCase> {};

TEST_P(IniWrite, ChangesOnlyItsOwnLine) {
    const WriteCase& c = GetParam();
    std::string content = c.before;
    WriteIniValue(content, "Tilmora", c.key, c.value);
    EXPECT_EQ(content, c.after);
    // The value is compared as written, so a case's value must survive a read: no outer quotes, no
    // blanks at its ends and at most 254 characters.
    EXPECT_EQ(ReadIniValue(content, "Tilmora", c.key), c.value);
}

// A replaced line keeps its indent, the case of its name and the blank after the equals sign, but
// loses the old value's quotes and trailing blanks. A new key goes after the section's last key
// line, ahead of blank lines and comments that lead to the next section. After "A=1" without a
// line end, the new line supplies the missing end and has none itself.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniWrite,
    testing::Values(
        WriteCase{"NewFile", "", "BrickLink", "True", "[Tilmora]\nBrickLink=True\n"},
        WriteCase{"ReplacesInPlaceInOtherCase", "[tilmora]\r\nA=1\r\n bricklink = \"False\"  \r\nB=2\r\n",
                  "BrickLink", "True", "[tilmora]\r\nA=1\r\n bricklink = True\r\nB=2\r\n"},
        WriteCase{"FillsEmptyValue", "[Tilmora]\nLego=\n", "Lego", "True", "[Tilmora]\nLego=True\n"},
        WriteCase{"NewKeyAfterLastKeyOfSection", "[Tilmora]\nA=1\n; note\nB=2\n\n; next one\n[Other]\nC=3\n",
                  "Lego", "True", "[Tilmora]\nA=1\n; note\nB=2\nLego=True\n\n; next one\n[Other]\nC=3\n"},
        WriteCase{"NewKeyUnderBareHeader", "[Tilmora]\r\n[Other]\r\n", "Lego", "True",
                  "[Tilmora]\r\nLego=True\r\n[Other]\r\n"},
        WriteCase{"NewKeyAtEndWithoutEnding", "[Tilmora]\nA=1", "Lego", "True", "[Tilmora]\nA=1\nLego=True"},
        WriteCase{"CommentedKeyLeftAlone", "[Tilmora]\n;Lego=False\n", "Lego", "True",
                  "[Tilmora]\nLego=True\n;Lego=False\n"},
        WriteCase{"NewSectionAtEndInFilesEnding", "; mine\r\n[Other]\r\nC=3", "Lego", "True",
                  "; mine\r\n[Other]\r\nC=3\r\n[Tilmora]\r\nLego=True\r\n"},
        WriteCase{"FirstOfRepeatsReplaced", "[Tilmora]\nLego=a\nlego=b\n[TILMORA]\nLego=c\n", "Lego", "True",
                  "[Tilmora]\nLego=True\nlego=b\n[TILMORA]\nLego=c\n"},
        WriteCase{"CrFileGetsCrLine", "[Tilmora]\rA=1\r", "Lego", "True", "[Tilmora]\rA=1\rLego=True\r"},
        WriteCase{"MixedTakesTheFirstEnding", "[Other]\r\nA=1\nB=2\r", "Lego", "True",
                  "[Other]\r\nA=1\nB=2\r[Tilmora]\r\nLego=True\r\n"},
        WriteCase{"BareNameGetsItsValue", "[Tilmora]\r\n Lego \r\n", "Lego", "True",
                  "[Tilmora]\r\n Lego=True \r\n"},
        WriteCase{"OtherBytesKept", "\xFF\xFE junk\n[Tilmora]\n\xE9=\x80\n", "Lego", "True",
                  "\xFF\xFE junk\n[Tilmora]\n\xE9=\x80\nLego=True\n"}),
    [](const auto& param) { return param.param.name; });

} // namespace
} // namespace tilmora
