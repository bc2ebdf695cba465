// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/WindowsArguments.h"

#include <gtest/gtest.h>
#include <random>

namespace tilmora {
namespace {

using Words = std::vector<std::string>;

TEST(QuoteWindowsArgument, EscapesQuotesAndTheBackslashesBeforeThem) {
    struct Case {
        const char* argument;
        const char* quoted;
    };
    // Backslashes are doubled only in front of a quote, the closing one included. In a\"b the one
    // backslash becomes two and the quote adds its own, which makes three; in C:\dir\file they
    // stay single.
    const Case cases[] = {
        {"", R"("")"},
        {"a b&c", R"("a b&c")"},
        {R"(say "hi")", R"("say \"hi\"")"},
        {R"(C:\dir\file)", R"("C:\dir\file")"},
        {R"(a\"b)", R"("a\\\"b")"},
        {R"(a\\"b)", R"("a\\\\\"b")"},
        {R"(trailing\)", R"("trailing\\")"},
        {R"(trailing\\)", R"("trailing\\\\")"},
        {R"(\)", R"("\\")"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(QuoteWindowsArgument(c.argument), c.quoted) << c.argument;
    }
}

TEST(SplitWindowsCommandLine, ReadsProgramAndArgumentsByTheWindowsRules) {
    struct Case {
        const char* line;
        Words words;
    };
    // The program word has rules of its own: a backslash there never escapes a quote, and a
    // leading blank makes the word empty. In the arguments, four backslashes before a quote give
    // two and leave the quote to open or close a quoted part, while three give one and a literal
    // quote.
    const Case cases[] = {
        {R"("C:\Program Files\b.exe" "%1")", {R"(C:\Program Files\b.exe)", "%1"}},
        {R"(C:\dir\b.exe  one	two)", {R"(C:\dir\b.exe)", "one", "two"}},
        {R"(C:\dir\ "x")", {R"(C:\dir\)", "x"}},
        {R"("/opt/a b/br\" x)", {R"(/opt/a b/br\)", "x"}},
        {R"(p a\\b a\\\"b a\\\\"b c" d)", {"p", R"(a\\b)", R"(a\"b)", R"(a\\b c)", "d"}},
        {R"(p "a""b" "" x"y z"w)", {"p", R"(a"b)", "", "xy zw"}},
        {R"(p "open to the end)", {"p", "open to the end"}},
        {"p   ", {"p"}},
        {" p", {"", "p"}},
        {"", {""}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SplitWindowsCommandLine(c.line), c.words) << c.line;
    }
}

// Quoting any text without NUL and splitting it back gives exactly that one
// argument: nothing in an address can add an argument or an option.
TEST(WindowsArguments, QuoteThenSplitGivesBackTheArgumentForAnyBytes) {
    // The fixed seed gives the same arguments on every run, so a failure can be repeated.
    std::mt19937 random(20261222);
    // Mostly the characters the rules care about, so that runs of them meet.
    const std::string special = "\\\" \t\"\\x";
    for (int round = 0; round < 20000; ++round) {
        std::string argument(random() % 40, ' ');
        for (char& c : argument) {
            c = random() % 2 == 0 ? special[random() % special.size()]
                                  : static_cast<char>(1 + random() % 255);
        }
        // The program word comes first so that the argument is read by the argument rules.
        const std::string line = "\"/usr/bin/browser\" " + QuoteWindowsArgument(argument);
        ASSERT_EQ(SplitWindowsCommandLine(line), (Words{"/usr/bin/browser", argument})) << line;
    }
}

} // namespace
} // namespace tilmora
