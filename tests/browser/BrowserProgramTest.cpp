// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/BrowserProgram.h"

#include "InMemoryRegistry.h"

#include <gtest/gtest.h>

namespace tilmora {
namespace {

// Checks how the program part is cut from the command stored for http, with a new in-memory
// registry for each case. The search for the closing quote begins after the first character and
// the quote found is kept, so an unquoted path followed by "%1" ends in the quote before the
// percent sign. Invalid is the answer when no such quote exists.
TEST(FindBrowserProgram, TakesTheFirstValueUpToItsFirstQuoteAfterTheFirstCharacter) {
    struct Case {
        const char* what;
        std::vector<StoredRegistryValue> values;
        std::string program;
    };
    // Order matters in these lists: a number ahead of a good command spoils it, and a named value
    // ahead of the default one wins.
    const Case cases[] = {
        {"quoted path and options",
         {TextValue("", "\"C:\\Browser\\browser.exe\" -osint -url \"%1\"")},
         "\"C:\\Browser\\browser.exe\""},
        {"unquoted path and a quoted part",
         {TextValue("", "C:\\Program Files\\browser.exe \"%1\"")},
         "C:\\Program Files\\browser.exe \""},
        {"no quote after the first character", {TextValue("", "\"C:\\browser.exe %1")}, "Invalid"},
        {"unquoted path alone", {TextValue("", "C:\\browser.exe %1")}, "Invalid"},
        {"empty quotes", {TextValue("", "\"\"")}, "\"\""},
        {"empty text", {TextValue("", "")}, "Invalid"},
        {"no values", {}, "Invalid"},
        {"first value a number", {{"", 4, {1, 0, 0, 0}}, TextValue("", "\"b.exe\" \"%1\"")}, "Invalid"},
        {"first value bytes", {{"", 3, {'"', 'a', '"'}}}, "Invalid"},
        {"named value before the default",
         {TextValue("DelegateExecute", "\"first.exe\""), TextValue("", "\"second.exe\" \"%1\"")},
         "\"first.exe\""},
    };
    for (const auto& c : cases) {
        InMemoryRegistry registry;
        registry.SetKey(kClassesRoot, "http\\shell\\open\\command", c.values);
        EXPECT_EQ(FindBrowserProgram(registry), c.program) << c.what;
    }
}

// The command stands under https while the look-up reads http, so it must not be found.
TEST(FindBrowserProgram, MissingKeyIsInvalid) {
    InMemoryRegistry registry;
    registry.SetKey(kClassesRoot, "https\\shell\\open\\command", {TextValue("", "\"b.exe\" \"%1\"")});
    EXPECT_EQ(FindBrowserProgram(registry), "Invalid");
}

} // namespace
} // namespace tilmora
