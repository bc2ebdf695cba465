// The portable INI text layer, which Tilmora uses where there are no private-profile
// calls, against the system's calls: the same files and the same writes must read
// back the same values. File bytes are not compared: the system rewrites the file.
// Blanks, quotes, comments, repeats and lines without an equals sign are left to
// the platform, and the portable layer follows the system's choices in each.
#include "IniText.h"
#include "SettingsTestSupport.h"
#include "UserSettingsFile.h"

#include <gtest/gtest.h>
#include <optional>

namespace tilmora {
namespace {

using testing_support::TempFolder;
using testing_support::WriteFile;

struct FileCase {
    const char* name;
    std::optional<std::string> content; // nothing: no file
};

const FileCase kFiles[] = {
    {"NoFile", std::nullopt},
    {"EmptyFile", ""},
    {"Plain", "[Tilmora]\nLego=True\nPeeron=False\n"},
    {"NamesInOtherCase", "[TILMORA]\nbricklink=tRuE\nLEGO=True\n"},
    {"Crlf", "[Tilmora]\r\nLego=True\r\nPeeron=False\r\n"},
    {"BlanksAroundNamesAndValues", "  [ Tilmora ] \n \tLugnet News \t=  True \t\nLego = True\n"},
    {"DoubleQuotes", "[Tilmora]\nLego=\"True\"\n"},
    {"SingleQuotes", "[Tilmora]\nLego= 'True' \n"},
    {"Comments", "; kept\n[Tilmora]\n;Lego=True\n  ; Peeron=True\nLugnet News=True\n"},
    {"RepeatedKey", "[Tilmora]\nLego=first\nLEGO=second\n"},
    {"RepeatedSection", "[Tilmora]\nLego=first\n[Other]\nLego=other\n[tilmora]\nLego=second\nPeeron=2\n"},
    {"KeyBeforeAnySection", "Lego=True\n[Tilmora]\nPeeron=True\n"},
    {"LineWithoutEquals", "[Tilmora]\ngarbage\nLego=True\n"},
    {"EqualsInValue", "[Tilmora]\nLego=a=b\n"},
    {"LongValue", "[Tilmora]\nLego=" + std::string(300, 'v') + "\n"},
    {"EmptyValue", "[Tilmora]\nLego=   \nPeeron=\n"},
    {"OtherSectionsAround", "[Other]\nLego=x\n[Tilmora]\nPeeron=True\n[Last]\nLego=y\n"},
    {"LastLineWithoutEnding", "[Tilmora]\nLego=True"},
    {"BytesKept", "[Tilmora]\n\xE9t\xE9=\xFF\x80\n"},
};

struct Setting {
    std::string section;
    std::string key;
    std::string value;
};

// Writes that replace, add keys and add sections; a key spelled in another case.
const Setting kWrites[] = {
    {"Tilmora", "BrickLink", "True"}, {"tilmora", "LEGO", "False"},
    {"Tilmora", "New Key", "True"},   {"Other", "Lego", "changed"},
    {"New Section", "Lego", "True"},  {"Tilmora", "Lugnet News", std::string(260, 'w')},
};

struct Name {
    std::string section;
    std::string key;
};

const Name kReads[] = {
    {"Tilmora", "Lego"},    {"TILMORA", "bricklink"}, {"Tilmora", "Peeron"},   {"Tilmora", "Lugnet News"},
    {"Tilmora", "New Key"}, {"Other", "Lego"},        {"New Section", "lego"}, {"Last", "Lego"},
    {"Tilmora", "Missing"}, {"Tilmora", "\xE9t\xE9"},
};

std::vector<std::string> PortableReads(const std::string& content) {
    std::vector<std::string> values;
    for (const Name& read : kReads) {
        values.push_back(ReadIniValue(content, read.section, read.key));
    }
    return values;
}

std::vector<std::string> SystemReads(const SettingsFiles& files) {
    std::vector<std::string> values;
    for (const Name& read : kReads) {
        values.push_back(ReadSetting(files, read.section, read.key));
    }
    return values;
}

void Compare(const char* file, const char* when, const std::vector<std::string>& portable,
             const std::vector<std::string>& system) {
    for (std::size_t i = 0; i < std::size(kReads); ++i) {
        EXPECT_EQ(portable[i], system[i])
            << file << " " << when << " " << kReads[i].section << "/" << kReads[i].key;
    }
}

TEST(IniLayers, ReadBackTheSameValuesBeforeAndAfterTheSameWrites) {
    for (const FileCase& file : kFiles) {
        TempFolder folder;
        const SettingsFiles files = folder.Files();
        std::string content = file.content.value_or("");
        if (file.content) {
            WriteFile(files.userFile, content);
        }
        Compare(file.name, "before", PortableReads(content), SystemReads(files));
        for (const Setting& write : kWrites) {
            WriteIniValue(content, write.section, write.key, write.value);
            EXPECT_FALSE(WriteSetting(files, write.section, write.key, write.value)) << file.name;
        }
        Compare(file.name, "after", PortableReads(content), SystemReads(files));
    }
}

} // namespace
} // namespace tilmora
