// SPDX-License-Identifier: GPL-3.0-or-later
#include "IniFileTable.h"

#include "SettingsTestSupport.h"

#include <gtest/gtest.h>
#include <initializer_list>

namespace tilmora::testing_support {

namespace {

using namespace std::string_literals;

// Differences that the file form leaves to us, each with its reason; any other is a fault.
struct AllowedDifference {
    // The name of a table row. Together with the key it picks the read that may differ, so
    // renaming a row means changing it here too.
    const char* file;
    const char* key;
    std::string reference; // what the Windows calls give, as Wine carries them out
    // What our own layer must return. A listed difference is still checked exactly, on both sides.
    std::string portable;
    const char* reason;
};

// Writes are compared by the values read back, not by bytes: Wine's writer rewrites the
// whole file (CRLF everywhere, no blanks around '=', blank lines dropped) where ours
// changes only the line it writes and keeps the file's line endings.
const std::vector<AllowedDifference> kAllowedDifferences = {
    {"Comments", ";Lego", "True", "",
     "A ';' line is a comment to us and no key; Wine takes it as a key named with its ';'. No setting's "
     "name starts with ';'."},
    {"LongValues", "Quoted254", std::string(253, 'v'), std::string(254, 'v'),
     "Wine takes the closing quote off a copy already cut to the buffer and so loses the value's last "
     "character; we drop the quotes first and cut after."},
    {"Utf8BomNonAscii", "Lego", "\xE9", "\xC3\xA9",
     "Wine returns the text of Unicode files in its ANSI code page (1252); ours is UTF-8, the 8-bit "
     "encoding of this platform. The other Unicode cases use ASCII values for this reason."},
    {"Utf16LeNonAscii", "Lego", "\xE9", "\xC3\xA9", "As for Utf8BomNonAscii."},
};

// With its byte-order mark.
std::string Utf16WithMark(const std::string& ascii, bool bigEndian) {
    // The mark is FE FF for big-endian and FF FE for little-endian text. The rows without a mark
    // cut these two bytes off again with substr(2).
    return (bigEndian ? "\xFE\xFF" : "\xFF\xFE") + Utf16(ascii, bigEndian);
}

// Short form for the many rows that read from the section Tilmora alone; rows that need another
// section or spelling list their reads in full.
std::vector<IniRead> Keys(std::initializer_list<const char*> keys) {
    std::vector<IniRead> reads;
    for (const char* key : keys) {
        reads.push_back({"Tilmora", key});
    }
    return reads;
}

// Matches file and key exactly, letter case included, and leaves the section out. Null means that
// no difference is allowed. The pointer leads into the constant list and must not be freed.
const AllowedDifference* AllowedFor(const std::string& file, const std::string& key) {
    for (const AllowedDifference& difference : kAllowedDifferences) {
        if (file == difference.file && key == difference.key) {
            return &difference;
        }
    }
    return nullptr;
}

} // namespace

std::vector<IniTableFile> IniReadTable() {
    // Serves as an overlong key, as a tail behind a value and as a line without '='. The short
    // keys placed between and after such lines must still be read as the reference reads them.
    const std::string longText(100000, 'k');
    // Shared by the rows that differ in encoding or byte-order mark, so the same keys are read
    // from the same text each time.
    const std::string plain = "[Tilmora]\r\nLego=True\r\nPeeron=False\r\n";
    // The rows hold input and names to read but no expected values, since the result is what the
    // reference returns. Some reads ask for a name that a different parse would produce:
    // BracketInsideName reads both "Tilmora" and "Tilmora] x", so it shows at which bracket the
    // name ends. NulBytes needs its s suffix, without which the content would stop at the first
    // NUL. LongValues uses lengths of 253 to 255 and 300 to lie on both sides of the cut. Missing
    // has no file, while Empty has one with no bytes.
    return {
        {"LetterCase",
         "[TILMORA]\nbRiCkLiNk=tRuE\nLego=True\n",
         {{"tilmora", "BrickLink"}, {"TilMora", "LEGO"}}},
        {"BlanksAndTabs",
         "  [ Tilmora ]  \n \tLugnet News \t=  True \t\nLego\t=\t\tx  y\t\n\v\fMISBI\x1a=\x1aTrue\v\n",
         Keys({"Lugnet News", "Lego", "Lugnet  News", "MISBI"})},
        {"Quotes",
         "[Tilmora]\nA=\"True\"\nB='True'\nC=\"True'\nD=\"\nE=\"\"\nF=\"\"x\"\"\nG= \" x \" \nH=a\"b\"\n",
         Keys({"A", "B", "C", "D", "E", "F", "G", "H"})},
        {"Comments", "[Tilmora]\n;Lego=True\n  ; Peeron=True\n# Ebay=True\nMISBI=True ; not a comment\n",
         Keys({"Lego", "Peeron", "MISBI", ";Lego", "# Ebay"})},
        {"TextAfterBracket",
         "[Tilmora] ; once [Tilmora 1.3]\nLego=True\n[Other] x\nPeeron=1\n",
         {{"Tilmora", "Lego"}, {"Tilmora ; once [Tilmora 1.3", "Lego"}, {"Other", "Peeron"}}},
        {"BracketInsideName",
         "[Tilmora] x]\nLego=True\n[Tilmora]]\nPeeron=True\n[unclosed\nMISBI=True\n",
         {{"Tilmora", "Lego"}, {"Tilmora", "Peeron"}, {"Tilmora] x", "Lego"}, {"Tilmora]", "MISBI"}}},
        {"KeysBeforeAnySection", "Lego=True\nPeeron=True\n[Tilmora]\nPeeron=False\n",
         Keys({"Lego", "Peeron"})},
        {"RepeatedSections", "[Tilmora]\nLego=first\n[Other]\nPeeron=x\n[tilmora]\nLego=second\nMISBI=True\n",
         Keys({"Lego", "MISBI", "Peeron"})},
        {"RepeatedKeys", "[Tilmora]\nLego=first\nLEGO=second\n  Peeron  \nPeeron=True\n=True\n",
         Keys({"Lego", "Peeron"})},
        {"Lf", "[Tilmora]\nA=1\nB=2\n", Keys({"A", "B"})},
        {"Crlf", "[Tilmora]\r\nA=1\r\nB=2\r\n", Keys({"A", "B"})},
        {"CrOnly", "[Tilmora]\rA=1\rB=2\r", Keys({"A", "B"})},
        {"Mixed", "[Tilmora]\rA=1\nB=2\r\nC=3\n\r\rD=4\n\nE=5", Keys({"A", "B", "C", "D", "E"})},
        {"NoFinalBreak", "[Tilmora]\r\nA=1\r\nB=2", Keys({"A", "B"})},
        {"Utf8Bom", "\xEF\xBB\xBF" + plain, Keys({"Lego", "Peeron"})},
        {"Utf8BomNonAscii", "\xEF\xBB\xBF[Tilmora]\nLego=\xC3\xA9\n", Keys({"Lego"})},
        {"Utf16Le", Utf16WithMark(plain, false), Keys({"Lego", "Peeron"})},
        {"Utf16Be", Utf16WithMark("[Tilmora]\rLego=True\rPeeron=False", true), Keys({"Lego", "Peeron"})},
        {"Utf16LeNonAscii", Utf16WithMark("[Tilmora]\nLego=\xE9\n", false), Keys({"Lego"})},
        {"Utf16LeWithoutMark", Utf16WithMark(plain, false).substr(2), Keys({"Lego", "Peeron"})},
        {"Utf16BeWithoutMark", Utf16WithMark(plain, true).substr(2), Keys({"Lego", "Peeron"})},
        {"NulBytes",
         "[Tilmora]\nLe\0go=True\nPeeron=Tr\0ue\nBrickset=True\0\nMISBI=True \0 x\n[Other\0]\nLego=x\n"s,
         {{"Tilmora", "Le"},
          {"Tilmora", "Lego"},
          {"Tilmora", "Peeron"},
          {"Tilmora", "Brickset"},
          {"Tilmora", "MISBI"},
          {"Other", "Lego"}}},
        {"LongLines",
         "[Tilmora]\n" + longText + "=True\nAuctionBrick=True" + longText + "\nPeeron=True" +
             std::string(100000, ' ') + "\n" + longText + "\nLego=True\n",
         Keys({"AuctionBrick", "Peeron", "Lego"})},
        {"LongValues",
         "[Tilmora]\nLego=" + std::string(300, 'v') + "\nPeeron=" + std::string(254, 'v') +
             "\nMISBI=" + std::string(255, 'v') + "\nQuoted254=\"" + std::string(254, 'v') +
             "\"\nQuoted253=\"" + std::string(253, 'v') + "\"\nQuoted300='" + std::string(300, 'v') + "'\n",
         Keys({"Lego", "Peeron", "MISBI", "Quoted254", "Quoted253", "Quoted300"})},
        {"EqualsInValue", "[Tilmora]\nLego=a=b\nPeeron = = x\n", Keys({"Lego", "Peeron"})},
        {"EmptyValues", "[Tilmora]\nLego=   \nPeeron=\nMISBI=\t\n", Keys({"Lego", "Peeron", "MISBI"})},
        {"EightBitBytes", "[Tilmora]\n\xC3\xA9t\xC3\xA9=\xFF\x80\x81\xC3\xA9\n",
         Keys({"\xC3\xA9t\xC3\xA9", "\xC3\x89T\xC3\x89"})},
        {"Missing", std::nullopt, Keys({"Lego"})},
        {"Empty", "", Keys({"Lego"})},
    };
}

// Start files for the writes; each is written by Wine in one copy and by us in another.
std::vector<IniTableFile> IniWriteTable() {
    // The same text stands behind the Lf and Utf8Bom rows, so the two differ in the mark alone.
    const std::string lf = "[Tilmora]\nPeeron=True\nLego=False\n";
    // The read lists stay empty because each of these files is read with IniWriteReads(). Files
    // that end without a line break, such as NoFinalBreak, show whether an added key gets a line
    // of its own. RepeatedAndBare has a bare "Lego" before the one with a value and the section
    // twice, so it matters which line a write picks.
    return {
        {"Missing", std::nullopt, {}},
        {"Lf", lf, {}},
        {"CrOnly", "[Tilmora]\rPeeron=True\rLego=False\r", {}},
        {"Crlf", "[Tilmora]\r\nPeeron=True\r\nLego=False\r\n", {}},
        {"Mixed", "[Other]\rLego=keep\n[tilmora]\r\n lego = \"False\"\n\nPeeron=True", {}},
        {"NoFinalBreak", "[Tilmora]\nPeeron=True", {}},
        {"OtherSectionOnly", "; mine\n[Other]\nLego=keep\n", {}},
        {"RepeatedAndBare", "[Tilmora]\n Lego \nLego=False\n[Tilmora]\nBrickset=x\n", {}},
        {"Utf8Bom", "\xEF\xBB\xBF" + lf, {}},
        {"Utf16Le", Utf16WithMark("[Tilmora]\r\nPeeron=True\r\nLego=False\r\n", false), {}},
        {"Utf16Be", Utf16WithMark("[Other]\rLego=keep\r[Tilmora]\rPeeron=True", true), {}},
    };
}

// Writes that replace and add keys, a key spelled in another case, and writes to another
// section and to a new one.
const std::vector<IniWrite>& IniWrites() {
    // Applied in this order to one copy. "tilmora" and "BRICKSET" must find a section and key
    // spelled otherwise where the file has them, and "New Section" is in none of the start files.
    // The last value has 260 characters, more than the 254 that a read returns by the LongValues
    // entry above.
    static const std::vector<IniWrite> kWrites = {
        {"Tilmora", "Lego", "True"},
        {"tilmora", "BRICKSET", "False"},
        {"Other", "Lego", "changed"},
        {"New Section", "Lego", "True"},
        {"Tilmora", "Lugnet News", std::string(260, 'w')},
    };
    // The list is built at the first call and lives until the program ends, so the reference stays
    // valid for the callers.
    return kWrites;
}

const std::vector<IniRead>& IniWriteReads() {
    // Several names are spelled otherwise than in the writes, such as "new section" and "LEGO", so
    // a lookup that minds letter case would miss them. Peeron is never written and shows whether a
    // write leaves its neighbours alone.
    static const std::vector<IniRead> kReads = {
        {"Tilmora", "Lego"}, {"Tilmora", "Brickset"}, {"Tilmora", "Peeron"},
        {"Other", "Lego"},   {"new section", "LEGO"}, {"Tilmora", "Lugnet News"},
    };
    return kReads;
}

void ExpectSameIniRead(const std::string& file, const IniRead& read, const std::string& reference,
                       const std::string& portable) {
    // Names the failing read, for example "Comments [Tilmora] ;Lego".
    const std::string label = file + " [" + read.section + "] " + read.key;
    // A listed read must give both listed values, not merely differ. If Wine came to return
    // something else, the first check would fail and show that the entry is out of date.
    if (const AllowedDifference* allowed = AllowedFor(file, read.key)) {
        EXPECT_EQ(reference, allowed->reference) << label << " (listed: " << allowed->reason << ")";
        EXPECT_EQ(portable, allowed->portable) << label;
    } else {
        // The common case. No row of the write table is named in the list of differences, so reads
        // after writes have to agree exactly.
        EXPECT_EQ(portable, reference) << label;
    }
}

} // namespace tilmora::testing_support
