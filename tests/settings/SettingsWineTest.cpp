// SPDX-License-Identifier: GPL-3.0-or-later
// Our INI reader and writer against the Windows profile calls, which Wine carries out
// through a small probe program (wine/IniProbe.cpp). Every file of the table is read
// by both and the values must agree, but for the differences listed with the table
// (IniFileTable.cpp), which the Windows build's own comparison shares.
#include "IniFileTable.h"
#include "SettingsTestSupport.h"
#include "SingleSetting.h"
#include "settings/SettingsFiles.h"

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
using testing_support::FileContent;
using testing_support::ReadSetting;
using testing_support::ScopedEnvironment;
using testing_support::TempFolder;
using testing_support::WriteFile;

using testing_support::IniRead;
using testing_support::IniTableFile;
using testing_support::IniWrite;
using testing_support::WriteSetting;

// Puts the reads and writes of the shared INI tables to the probe and compares its answers with
// those of ReadSetting and WriteSetting. ProbeRun collects one command and one label for each
// access; Run carries them all out in one process and returns the answers by label. Order matters:
// every file and all our own writes must be on the disk before Run, and our reads come after it,
// when both sides have written. Texts travel as hex, so spaces and line ends in them cannot break
// up a command line.
std::string Hex(const std::string& text) {
    static const char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (const char c : text) {
        // The cast matters where char is signed: the byte e9 would be negative and index outside
        // the table. Unsigned, it gives the digits 14 and 9, so "e9".
        hex += kDigits[static_cast<unsigned char>(c) >> 4];
        hex += kDigits[static_cast<unsigned char>(c) & 15];
    }
    // An empty field would vanish between the spaces of a command, so empty text is sent as "-".
    return hex.empty() ? "-" : hex;
}

// Undoes Hex two digits at a time: "4f6b" gives "Ok". An odd last character is dropped, so "-" and
// the empty string both give empty text.
std::string FromHex(const std::string& hex) {
    std::string text;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        text += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    }
    return text;
}

// Wine shows the root of the file system as drive Z: by default, so /tmp/a.ini becomes
// Z:\tmp\a.ini. The path must be absolute for this to hold.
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
    // Command and label are added together, because Run matches answers to commands by position
    // alone. A command without a label would shift every later answer.
    void AddRead(const fs::path& file, const IniRead& read, const std::string& label) {
        commands_ += "R " + Hex(WindowsPath(file)) + " " + Hex(read.section) + " " + Hex(read.key) + "\n";
        labels_.push_back(label);
    }
    void AddWrite(const fs::path& file, const IniWrite& write) {
        commands_ += "W " + Hex(WindowsPath(file)) + " " + Hex(write.section) + " " + Hex(write.key) + " " +
                     Hex(write.value) + "\n";
        // The test spells out this same label when it looks up the answer, so a change here has to
        // be made there as well.
        labels_.push_back("write " + file.filename().string() + " [" + write.section + "] " + write.key);
    }
    // Runs the probe once, in one throwaway Wine prefix for the whole table.
    std::map<std::string, std::string> Run(const fs::path& folder) const {
        const fs::path commandFile = folder / "commands.txt";
        WriteFile(commandFile, commands_);
        TempFolder prefix;
        // A fresh prefix keeps the user's own Wine setup out of the result. The guards live until
        // the end of Run, so the started process inherits all three settings.
        const ScopedEnvironment winePrefix("WINEPREFIX", prefix.path().string());
        const ScopedEnvironment language("LANG", "C.UTF-8");
        // LC_ALL would override LANG, so it has to be unset for the line above to count.
        const ScopedEnvironment noLanguageOverride("LC_ALL", std::nullopt);
        // The single quotes keep the shell from treating the backslashes of the Windows path as
        // escapes.
        const std::string command =
            "'" TILMORA_WINE_RUN "' '" TILMORA_INI_PROBE "' '" + WindowsPath(commandFile) + "'";
        FILE* out = ::popen(command.c_str(), "r");
        // The ASSERT macros need a function that returns void, so failures in here are only
        // recorded. The caller checks HasFailure before it uses the answers.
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
        // Counts output lines and labels together. Lines beyond the last label are ignored, while
        // too few leave the count short, which the check after the loop reports.
        std::size_t line = 0;
        for (std::size_t at = 0; at < text.size() && line < labels_.size(); ++line) {
            // Without a final line ending, find returns npos and min turns that into the end of
            // the text. The next start then lies past the end and the loop stops.
            const std::size_t end = std::min(text.find('\n', at), text.size());
            std::string answer = text.substr(at, end - at);
            if (answer.ends_with('\r')) {
                answer.pop_back(); // the probe's standard output is a Windows text stream
            }
            // A leading "=" marks hex text, so "=54727565" is stored as "True". Anything else is
            // kept as it came, such as the "1" expected for a write.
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

// Used both when a read is queued and when its answer is looked up, so the two cannot drift apart.
// It has the form "a.ini [Tilmora] Lego".
std::string Label(const std::string& file, const IniRead& read) {
    return file + " [" + read.section + "] " + read.key;
}

std::string OurRead(const fs::path& file, const IniRead& read) {
    return ReadSetting(SettingsFiles{file, {}}, read.section, read.key);
}

// One probe run serves the reads and both sides' writes: ours happen before it, Wine's
// in it, and each side then reads what both wrote.
TEST(AgainstWine, ReadsAndWritesAgree) {
    ASSERT_TRUE(fs::exists(TILMORA_INI_PROBE))
        << "the probe was not built: scripts/packages-test.txt lists g++-mingw-w64-x86-64-posix";
    TempFolder folder;
    ProbeRun probe;
    const std::vector<IniTableFile> reads = testing_support::IniReadTable();
    for (const IniTableFile& file : reads) {
        const fs::path path = folder.path() / (std::string(file.name) + ".ini");
        // A table entry without content stands for a missing file: nothing is created, but its
        // reads are still asked of both sides.
        if (file.content) {
            WriteFile(path, *file.content);
        }
        for (const IniRead& read : file.reads) {
            probe.AddRead(path, read, Label(file.name, read));
        }
    }
    const std::vector<IniTableFile> writes = testing_support::IniWriteTable();
    for (const IniTableFile& file : writes) {
        // Each file of the write table is made twice from the same content, with the prefix
        // "wine-" or "ours-", so that neither side writes into the other's copy.
        for (const char* side : {"wine", "ours"}) {
            const fs::path path = folder.path() / (std::string(side) + "-" + file.name + ".ini");
            if (file.content) {
                WriteFile(path, *file.content);
            }
            for (const IniWrite& write : testing_support::IniWrites()) {
                // The comparison goes through std::string, since == on two char pointers would
                // compare addresses. Our writes happen at once, while those for Wine are only
                // queued.
                if (side == std::string("ours")) {
                    EXPECT_FALSE(
                        WriteSetting(SettingsFiles{path, {}}, write.section, write.key, write.value));
                } else {
                    probe.AddWrite(path, write);
                }
            }
            // Queued after the file's writes, so that the probe reads the wine- copy as it has
            // just left it.
            for (const IniRead& read : testing_support::IniWriteReads()) {
                probe.AddRead(path, read, Label(path.filename().string(), read));
            }
        }
    }
    const std::map<std::string, std::string> wine = probe.Run(folder.path());
    // After a failure some labels may have no answer, and the calls of at below would throw for
    // them.
    ASSERT_FALSE(HasFailure()) << "no comparison without the probe's answers";

    for (const IniTableFile& file : reads) {
        for (const IniRead& read : file.reads) {
            const std::string ours = OurRead(folder.path() / (std::string(file.name) + ".ini"), read);
            testing_support::ExpectSameIniRead(file.name, read, wine.at(Label(file.name, read)), ours);
        }
    }
    for (const IniTableFile& file : writes) {
        for (const char* side : {"wine", "ours"}) {
            const fs::path path = folder.path() / (std::string(side) + "-" + file.name + ".ini");
            if (side == std::string("wine")) {
                for (const IniWrite& write : testing_support::IniWrites()) {
                    EXPECT_EQ(wine.at("write " + path.filename().string() + " [" + write.section + "] " +
                                      write.key),
                              "1");
                }
            }
            for (const IniRead& read : testing_support::IniWriteReads()) {
                const std::string label = Label(path.filename().string(), read);
                EXPECT_EQ(OurRead(path, read), wine.at(label)) << label << "\n" << FileContent(path);
            }
            // Agreement alone would also hold if both sides read nothing. These two fixed values
            // show that the writes took effect.
            EXPECT_EQ(OurRead(path, {"Tilmora", "Lego"}), "True") << path;
            EXPECT_EQ(OurRead(path, {"Tilmora", "Brickset"}), "False") << path;
        }
    }
}

} // namespace
} // namespace tilmora
