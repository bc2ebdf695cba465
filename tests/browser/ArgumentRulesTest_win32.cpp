// SPDX-License-Identifier: GPL-3.0-or-later
// The argument splitter and the quoting against the system's own rules: the C
// runtime's argv of a started program, which is what a browser's main() sees,
// and CommandLineToArgvW.
#include "WindowsLaunchSupport_win32.h"
#include "browser/WindowsArguments.h"

#include <gtest/gtest.h>
#include <iostream>
#include <optional>
#include <string>
#include <windows.h>

// After windows.h, which it builds on.
#include <shellapi.h>

namespace tilmora {
namespace {

using testing_support::Argv;
using testing_support::ArgvRecording;
using testing_support::RandomArgument;
using testing_support::RecorderProgram;

std::wstring Wide(const std::string& text) {
    std::wstring wide(text.size(), L'\0');
    const int length = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                                           static_cast<int>(wide.size()));
    wide.resize(static_cast<std::size_t>(length));
    return wide;
}

std::string Ansi(const std::wstring& wide) {
    std::string text(wide.size() * 2, '\0');
    const int length = WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), text.data(),
                                           static_cast<int>(text.size()), nullptr, nullptr);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

Argv ShellSplit(const std::string& line) {
    int count = 0;
    LPWSTR* words = CommandLineToArgvW(Wide(line).c_str(), &count);
    Argv argv;
    for (int i = 0; i < count; ++i) {
        argv.push_back(Ansi(words[i]));
    }
    LocalFree(words);
    return argv;
}

// The argv that the recording stub's C runtime makes of a command line. The stub
// is named apart, so the line's program part can be anything.
Argv RuntimeSplit(const ArgvRecording& recording, std::string line) {
    recording.Clear();
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    const auto start = [&] {
        return CreateProcessA(RecorderProgram().c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                              nullptr, &startup, &started) != 0;
    };
    // Only the stub is started here, never the code under test, so one more try hides no
    // fault of ours: Wine once failed a start on a loaded machine, for a reason now shown.
    if (!start()) {
        const DWORD error = GetLastError();
        std::cerr << "starting the recording stub failed with error " << error << "; trying once more\n";
        if (!start()) {
            return {"<not started: error " + std::to_string(error) + ", then " +
                    std::to_string(GetLastError()) + ">"};
        }
    }
    WaitForSingleObject(started.hProcess, INFINITE);
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    const std::vector<Argv> records = recording.Records();
    return records.size() == 1 ? records[0] : Argv{"<no record>"};
}

Argv WithProgram(const std::string& program, Argv arguments) {
    arguments.insert(arguments.begin(), program);
    return arguments;
}

struct Line {
    const char* arguments; // after the program
    Argv words;            // what the splitter and the C runtime make of them
    // CommandLineToArgvW, where its older rule differs from the C runtime's.
    std::optional<Argv> shellWords = std::nullopt;
};

const Line kLines[] = {
    {R"(a\\\"b)", {R"(a\"b)"}},
    {R"(a\\"b c")", {R"(a\b c)"}},
    {R"("a\\" b)", {R"(a\)", "b"}},
    {R"("a\\\\")", {R"(a\\)"}},
    {R"(a\\)", {R"(a\\)"}},
    {R"(a\b\\c\)", {R"(a\b\\c\)"}},
    {R"("\\server\share\\")", {R"(\\server\share\)"}},
    {R"(\"a)", {R"("a)"}},
    {R"("a\"b")", {R"(a"b)"}},
    {R"(a"b c"d)", {"ab cd"}},
    {R"("a b"c d)", {"a bc", "d"}},
    {"a\tb \"c\td\"", {"a", "b", "c\td"}},
    {"  a  \t ", {"a"}},
    {R"("" x)", {"", "x"}},
    {R"(x "")", {"x", ""}},
    {R"("""a")", {R"("a)"}},
    {R"("a"""b")", {R"(a"b)"}},
    // The known difference of the two rules: "" inside a quoted part is a
    // literal quote that keeps the part open for the C runtime (since 2008),
    // but closes it for CommandLineToArgvW.
    {R"("a""b c")", {R"(a"b c)"}, Argv{R"(a"b)", "c"}},
    {R"("a""b""c d")", {R"(a"b"c d)"}, Argv{R"(a"bc)", "d"}},
};

TEST(ArgumentRules, HandPickedLinesSplitAsTheSystemSplitsThem) {
    const ArgvRecording recording;
    for (const Line& line : kLines) {
        const Argv words = WithProgram("p", line.words);
        const std::string command = std::string("p ") + line.arguments;
        EXPECT_EQ(SplitWindowsCommandLine(command), words) << command;
        EXPECT_EQ(RuntimeSplit(recording, command), words) << command;
        EXPECT_EQ(ShellSplit(command), line.shellWords ? WithProgram("p", *line.shellWords) : words)
            << command;
    }
}

TEST(ArgumentRules, ProgramPartKeepsBackslashesAndDropsQuotes) {
    const ArgvRecording recording;
    for (const char* line : {R"("C:\a b\p.exe" x)", R"(C:\a\p.exe x)", R"(C:\a" b"\p.exe x)"}) {
        EXPECT_EQ(SplitWindowsCommandLine(line), RuntimeSplit(recording, line)) << line;
    }
    for (const char* line : {R"("C:\a b\p.exe" x)", R"(C:\a\p.exe x)"}) {
        EXPECT_EQ(SplitWindowsCommandLine(line), ShellSplit(line)) << line;
    }
}

// Where the rules for the program part differ. The splitter reads it as Windows'
// own C runtime does: quotes toggle, backslashes are kept. Wine's C runtime lets a
// backslash escape a quote there too, and CommandLineToArgvW heeds a quote only at
// the start. No path can hold a quote, so a program part that names a program
// reads the same by every rule.
TEST(ArgumentRules, ProgramPartsThatNameNoProgramAreReadAsListed) {
    const ArgvRecording recording;
    const std::string escapedQuote = R"("C:\a\" x)";
    EXPECT_EQ(SplitWindowsCommandLine(escapedQuote), (Argv{R"(C:\a\)", "x"}));
    EXPECT_EQ(RuntimeSplit(recording, escapedQuote), (Argv{R"(C:\a" x)"}));
    EXPECT_EQ(ShellSplit(escapedQuote), (Argv{R"(C:\a\)", "x"}));
    const std::string innerQuote = R"(C:\"a b"\p.exe x)";
    EXPECT_EQ(SplitWindowsCommandLine(innerQuote), (Argv{R"(C:\a b\p.exe)", "x"}));
    EXPECT_EQ(RuntimeSplit(recording, innerQuote), (Argv{R"(C:"a)", R"(b\p.exe x)"}));
    EXPECT_EQ(ShellSplit(innerQuote), (Argv{R"(C:\"a)", R"(b\p.exe x)"}));
}

// Every line the quoting makes reads back as its arguments, for the C runtime
// and for CommandLineToArgvW alike.
TEST(ArgumentRules, QuotedRandomBytesReadBackAsTheyWere) {
    const ArgvRecording recording;
    std::mt19937 random(20261222);
    for (int round = 0; round < 3000; ++round) {
        const Argv arguments = {RandomArgument(random), RandomArgument(random)};
        const std::string quoted =
            QuoteWindowsArgument(arguments[0]) + " " + QuoteWindowsArgument(arguments[1]);
        const std::string line = "\"C:\\Program Files\\browser.exe\" " + quoted;
        const Argv words = WithProgram("C:\\Program Files\\browser.exe", arguments);
        ASSERT_EQ(SplitWindowsCommandLine(line), words) << line;
        ASSERT_EQ(ShellSplit(line), words) << line;
        // Starting a program is slower: every fiftieth line.
        if (round % 50 == 0) {
            ASSERT_EQ(RuntimeSplit(recording, line), words) << line;
        }
    }
}

} // namespace
} // namespace tilmora
