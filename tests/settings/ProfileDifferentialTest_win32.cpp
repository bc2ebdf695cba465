// SPDX-License-Identifier: GPL-3.0-or-later
// The portable INI text layer, which Tilmora uses where there are no private-profile
// calls, against the system's calls: the settings files' table (IniFileTable.cpp), and
// the same writes on both, must read back the same values, but for the listed
// differences. File bytes are not compared: the system rewrites the file.
#include "IniFileTable.h"
#include "IniValue.h"
#include "SettingsTestSupport.h"
#include "SingleSetting.h"
#include "settings/IniText.h"
#include "settings/SettingsFileText.h"
#include "settings/SettingsProfile.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <tuple>

namespace tilmora {
namespace {

namespace fs = std::filesystem;
using testing_support::FileContent;
using testing_support::IniRead;
using testing_support::IniTableFile;
using testing_support::IniWrite;
using testing_support::ReadIniValue;
using testing_support::ReadSetting;
using testing_support::TempFolder;
using testing_support::WriteFile;
using testing_support::WriteSetting;

// The portable layer as the POSIX storage runs it: the file's text in UTF-8 whatever
// its encoding, and a write put back in the file's own encoding.
std::string Bytes(const fs::path& file) {
    return fs::exists(file) ? FileContent(file) : "";
}

std::string PortableRead(const fs::path& file, const IniRead& read) {
    return ReadIniValue(DecodeSettingsFile(Bytes(file)).text, read.section, read.key);
}

void PortableWrites(const fs::path& file) {
    SettingsFileText text = DecodeSettingsFile(Bytes(file));
    for (const IniWrite& write : testing_support::IniWrites()) {
        WriteIniValue(text.text, write.section, write.key, write.value);
    }
    WriteFile(file, EncodeSettingsFile(text));
}

std::string SystemRead(const fs::path& file, const IniRead& read) {
    return ReadSetting(SettingsFiles{file, {}}, read.section, read.key);
}

void Place(const fs::path& file, const IniTableFile& start) {
    if (start.content) {
        WriteFile(file, *start.content);
    }
}

TEST(IniLayers, ReadTheTableOfFilesAlike) {
    TempFolder folder;
    for (const IniTableFile& file : testing_support::IniReadTable()) {
        const fs::path path = folder.path() / (std::string(file.name) + ".ini");
        Place(path, file);
        for (const IniRead& read : file.reads) {
            testing_support::ExpectSameIniRead(file.name, read, SystemRead(path, read),
                                               PortableRead(path, read));
        }
    }
}

// Each layer writes a copy of its own, and both layers read both copies.
TEST(IniLayers, ReadBackTheSameValuesAfterTheSameWrites) {
    TempFolder folder;
    for (const IniTableFile& file : testing_support::IniWriteTable()) {
        const fs::path system = folder.path() / ("system-" + std::string(file.name) + ".ini");
        const fs::path portable = folder.path() / ("portable-" + std::string(file.name) + ".ini");
        Place(system, file);
        Place(portable, file);
        for (const IniWrite& write : testing_support::IniWrites()) {
            EXPECT_FALSE(WriteSetting(SettingsFiles{system, {}}, write.section, write.key, write.value))
                << file.name;
        }
        PortableWrites(portable);
        for (const fs::path& path : {system, portable}) {
            for (const IniRead& read : testing_support::IniWriteReads()) {
                EXPECT_EQ(PortableRead(path, read), SystemRead(path, read))
                    << path.filename().string() << " [" << read.section << "] " << read.key << "\n"
                    << FileContent(path);
            }
            EXPECT_EQ(SystemRead(path, {"Tilmora", "Lego"}), "True") << path.filename().string();
        }
    }
}

// A whole section, as the site list and the keywords are read: the same lines in the same
// order, duplicates and bare names too, blanks trimmed, comments left out, and no section
// where the file has none. (Quotes around a value are the one difference: the system keeps
// them in a section's lines.)
TEST(IniLayers, ReadWholeSectionsAlike) {
    TempFolder folder;
    const std::string texts[] = {
        "[Keywords]\nbs=Brickset\nshops = Ebay, Ebay Germany ,Bricklink\n",
        "[Tilmora]\nLego=True\n[keywords]\r\n; a comment\r\nbare\r\nBS=Peeron\r\nbs=Brickset\r\nempty=\r\n"
        "[Other]\nx=y\n",
        "[Tilmora]\nLego=True\n[Keywords]\n",
        "[Tilmora]\nLego=True\n",
        "",
    };
    using Lines = std::vector<std::tuple<std::string, std::string, bool>>;
    int n = 0;
    for (const std::string& text : texts) {
        const fs::path path = folder.path() / ("section" + std::to_string(n++) + ".ini");
        WriteFile(path, text);
        std::optional<Lines> system;
        if (const auto lines = ReadProfileSection(path, "Keywords")) {
            system.emplace();
            for (const ProfileLine& line : *lines) {
                system->emplace_back(line.key, line.value, line.hasEquals);
            }
        }
        std::optional<Lines> portable;
        if (const auto lines = ReadIniSection(text, "Keywords")) {
            portable.emplace();
            for (const IniKeyLine& line : *lines) {
                portable->emplace_back(line.key, line.value, line.hasEquals);
            }
        }
        EXPECT_EQ(system, portable) << text;
    }
}

} // namespace
} // namespace tilmora
