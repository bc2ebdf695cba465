// Our INI reader and writer against the Windows profile calls, which Wine carries out
// through a small probe program (wine/IniProbe.cpp). Every file of the table is read
// by both and the values must agree, but for the differences listed below.
#include "SettingsFiles.h"
#include "SettingsTestSupport.h"
#include "UserSettingsFile.h"

#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace tilmora {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing_support::FileContent;
using testing_support::ScopedEnvironment;
using testing_support::TempFolder;
using testing_support::WriteFile;

struct Read {
    std::string section;
    std::string key;
};

struct TableFile {
    const char* name;
    std::optional<std::string> content; // none: no file
    std::vector<Read> reads;
};

// Differences that the file form leaves to us, each with its reason; any other is a fault.
struct AllowedDifference {
    const char* file;
    const char* key;
    std::string wine;
    std::string ours;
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
std::string Utf16(const std::string& ascii, bool bigEndian) {
    return (bigEndian ? "\xFE\xFF" : "\xFF\xFE") + testing_support::Utf16(ascii, bigEndian);
}

std::vector<Read> Keys(std::initializer_list<const char*> keys) {
    std::vector<Read> reads;
    for (const char* key : keys) {
        reads.push_back({"Tilmora", key});
    }
    return reads;
}

std::vector<TableFile> ReadTable() {
    const std::string longText(100000, 'k');
    const std::string plain = "[Tilmora]\r\nLego=True\r\nPeeron=False\r\n";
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
        {"Utf16Le", Utf16(plain, false), Keys({"Lego", "Peeron"})},
        {"Utf16Be", Utf16("[Tilmora]\rLego=True\rPeeron=False", true), Keys({"Lego", "Peeron"})},
        {"Utf16LeNonAscii", Utf16("[Tilmora]\nLego=\xE9\n", false), Keys({"Lego"})},
        {"Utf16LeWithoutMark", Utf16(plain, false).substr(2), Keys({"Lego", "Peeron"})},
        {"Utf16BeWithoutMark", Utf16(plain, true).substr(2), Keys({"Lego", "Peeron"})},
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
        {"EightBitBytes", "[Tilmora]\n\xC3\xA9t\xC3\xA9=\xFF\x80\x81\xC3\xA9\n",
         Keys({"\xC3\xA9t\xC3\xA9", "\xC3\x89T\xC3\x89"})},
        {"Missing", std::nullopt, Keys({"Lego"})},
        {"Empty", "", Keys({"Lego"})},
    };
}

// Start files for the writes; each is written by Wine in one copy and by us in another.
std::vector<TableFile> WriteTable() {
    const std::string lf = "[Tilmora]\nPeeron=True\nLego=False\n";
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
        {"Utf16Le", Utf16("[Tilmora]\r\nPeeron=True\r\nLego=False\r\n", false), {}},
        {"Utf16Be", Utf16("[Other]\rLego=keep\r[Tilmora]\rPeeron=True", true), {}},
    };
}

// What every written file is read for.
const std::vector<Read> kWriteReads = {
    {"Tilmora", "Lego"}, {"Tilmora", "Brickset"}, {"Tilmora", "Peeron"}, {"Other", "Lego"}};
const std::vector<std::pair<std::string, std::string>> kWrites = {{"Lego", "True"}, {"Brickset", "False"}};

std::string Hex(const std::string& text) {
    static const char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (const char c : text) {
        hex += kDigits[static_cast<unsigned char>(c) >> 4];
        hex += kDigits[static_cast<unsigned char>(c) & 15];
    }
    return hex.empty() ? "-" : hex;
}

std::string FromHex(const std::string& hex) {
    std::string text;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        text += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    }
    return text;
}

std::string WindowsPath(const fs::path& path) {
    std::string windows = "Z:" + path.string();
    for (char& c : windows) {
        c = c == '/' ? '\\' : c;
    }
    return windows;
}

// Commands for the probe, and what each line of its answer is.
class ProbeRun {
public:
    void AddRead(const fs::path& file, const Read& read, const std::string& label) {
        commands_ += "R " + Hex(WindowsPath(file)) + " " + Hex(read.section) + " " + Hex(read.key) + "\n";
        labels_.push_back(label);
    }
    void AddWrite(const fs::path& file, const std::string& key, const std::string& value) {
        commands_ +=
            "W " + Hex(WindowsPath(file)) + " " + Hex("Tilmora") + " " + Hex(key) + " " + Hex(value) + "\n";
        labels_.push_back("write " + file.filename().string() + " " + key);
    }
    // Runs the probe once, in one throwaway Wine prefix for the whole table.
    std::map<std::string, std::string> Run(const fs::path& folder) const {
        const fs::path commandFile = folder / "commands.txt";
        WriteFile(commandFile, commands_);
        TempFolder prefix;
        const ScopedEnvironment winePrefix("WINEPREFIX", prefix.path().string());
        const ScopedEnvironment language("LANG", "C.UTF-8");
        const ScopedEnvironment noLanguageOverride("LC_ALL", std::nullopt);
        const std::string command =
            "'" TILMORA_WINE_RUN "' '" TILMORA_INI_PROBE "' '" + WindowsPath(commandFile) + "'";
        FILE* out = ::popen(command.c_str(), "r");
        EXPECT_NE(out, nullptr);
        std::map<std::string, std::string> answers;
        if (out == nullptr) {
            return answers;
        }
        std::string text;
        char buffer[65536];
        for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, out)) > 0;) {
            text.append(buffer, got);
        }
        const int status = ::pclose(out);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << "the probe failed under Wine (is Wine installed? scripts/packages-test.txt lists it)";
        std::size_t line = 0;
        for (std::size_t at = 0; at < text.size() && line < labels_.size(); ++line) {
            const std::size_t end = std::min(text.find('\n', at), text.size());
            std::string answer = text.substr(at, end - at);
            if (answer.ends_with('\r')) {
                answer.pop_back(); // the probe's standard output is a Windows text stream
            }
            answers[labels_[line]] = answer.starts_with("=") ? FromHex(answer.substr(1)) : answer;
            at = end + 1;
        }
        EXPECT_EQ(line, labels_.size()) << "the probe answered only part of the table";
        return answers;
    }

private:
    std::string commands_;
    std::vector<std::string> labels_;
};

std::string Label(const std::string& file, const Read& read) {
    return file + " [" + read.section + "] " + read.key;
}

const AllowedDifference* AllowedFor(const std::string& file, const std::string& key) {
    for (const AllowedDifference& difference : kAllowedDifferences) {
        if (file == difference.file && key == difference.key) {
            return &difference;
        }
    }
    return nullptr;
}

std::string OurRead(const fs::path& file, const Read& read) {
    return ReadSetting(SettingsFiles{file, {}}, read.section, read.key);
}

// One probe run serves the reads and both sides' writes: ours happen before it, Wine's
// in it, and each side then reads what both wrote.
TEST(AgainstWine, ReadsAndWritesAgree) {
    ASSERT_TRUE(fs::exists(TILMORA_INI_PROBE))
        << "the probe was not built: scripts/packages-test.txt lists g++-mingw-w64-x86-64-posix";
    TempFolder folder;
    ProbeRun probe;
    const std::vector<TableFile> reads = ReadTable();
    for (const TableFile& file : reads) {
        const fs::path path = folder.path() / (std::string(file.name) + ".ini");
        if (file.content) {
            WriteFile(path, *file.content);
        }
        for (const Read& read : file.reads) {
            probe.AddRead(path, read, Label(file.name, read));
        }
    }
    const std::vector<TableFile> writes = WriteTable();
    for (const TableFile& file : writes) {
        for (const char* side : {"wine", "ours"}) {
            const fs::path path = folder.path() / (std::string(side) + "-" + file.name + ".ini");
            if (file.content) {
                WriteFile(path, *file.content);
            }
            for (const auto& [key, value] : kWrites) {
                if (side == std::string("ours")) {
                    EXPECT_FALSE(WriteSetting(SettingsFiles{path, {}}, "Tilmora", key, value));
                } else {
                    probe.AddWrite(path, key, value);
                }
            }
            for (const Read& read : kWriteReads) {
                probe.AddRead(path, read, Label(path.filename().string(), read));
            }
        }
    }
    const std::map<std::string, std::string> wine = probe.Run(folder.path());
    ASSERT_FALSE(HasFailure()) << "no comparison without the probe's answers";

    for (const TableFile& file : reads) {
        for (const Read& read : file.reads) {
            const std::string label = Label(file.name, read);
            const std::string ours = OurRead(folder.path() / (std::string(file.name) + ".ini"), read);
            if (const AllowedDifference* allowed = AllowedFor(file.name, read.key)) {
                EXPECT_EQ(wine.at(label), allowed->wine) << label << " (listed: " << allowed->reason << ")";
                EXPECT_EQ(ours, allowed->ours) << label;
            } else {
                EXPECT_EQ(ours, wine.at(label)) << label;
            }
        }
    }
    for (const TableFile& file : writes) {
        for (const char* side : {"wine", "ours"}) {
            const fs::path path = folder.path() / (std::string(side) + "-" + file.name + ".ini");
            if (side == std::string("wine")) {
                EXPECT_EQ(wine.at("write " + path.filename().string() + " Lego"), "1");
            }
            for (const Read& read : kWriteReads) {
                const std::string label = Label(path.filename().string(), read);
                EXPECT_EQ(OurRead(path, read), wine.at(label)) << label << "\n" << FileContent(path);
            }
            EXPECT_EQ(OurRead(path, {"Tilmora", "Lego"}), "True") << path;
            EXPECT_EQ(OurRead(path, {"Tilmora", "Brickset"}), "False") << path;
        }
    }
}

} // namespace
} // namespace tilmora
