// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/WindowsArguments.h"

namespace tilmora {

namespace {

// Quotes a single argument for a Windows command line and splits such a line back into its parts.
// Splitting moves one shared index, `at`, along the line: each reader starts there and leaves it
// on the first character it did not take. The program is read first, by a function of its own,
// because backslashes have no special meaning in it.
bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string ReadProgram(std::string_view line, std::size_t& at) {
    std::string program;
    bool quoted = false;
    for (; at < line.size() && (quoted || !IsBlank(line[at])); ++at) {
        if (line[at] == '"') {
            quoted = !quoted;
        } else {
            program += line[at];
        }
    }
    return program;
}

// Backslashes count only before a double quote: 2n then a quote give n and a
// quote that opens or closes; 2n + 1 give n and a literal quote.
void ReadBackslashes(std::string_view line, std::size_t& at, std::string& argument) {
    const std::size_t start = at;
    while (at < line.size() && line[at] == '\\') {
        ++at;
    }
    const std::size_t count = at - start;
    if (at < line.size() && line[at] == '"') {
        argument.append(count / 2, '\\');
        // An odd count takes the quote here as text: three backslashes and a quote give one
        // backslash and a quote. After an even count `at` stays on the quote, for ReadArgument to
        // open or close with.
        if (count % 2 == 1) {
            argument += '"';
            ++at;
        }
    } else {
        argument.append(count, '\\');
    }
}

std::string ReadArgument(std::string_view line, std::size_t& at) {
    std::string argument;
    bool quoted = false;
    while (at < line.size() && (quoted || !IsBlank(line[at]))) {
        if (line[at] == '\\') {
            ReadBackslashes(line, at, argument);
        } else if (line[at] == '"') {
            // Inside quotes, a doubled quote stands for one.
            if (quoted && at + 1 < line.size() && line[at + 1] == '"') {
                argument += '"';
                ++at;
            } else {
                // The quotes themselves add nothing, so a bare pair of them yields an empty
                // argument.
                quoted = !quoted;
            }
            ++at;
        } else {
            argument += line[at++];
        }
    }
    return argument;
}

} // namespace

std::string QuoteWindowsArgument(std::string_view argument) {
    std::string quoted = "\"";
    std::size_t backslashes = 0;
    for (const char c : argument) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        if (c == '"') {
            // Two backslashes before a quote become five: four that read back as two, and one that
            // makes the quote literal.
            quoted.append(2 * backslashes + 1, '\\');
        } else {
            quoted.append(backslashes, '\\');
        }
        quoted += c;
        backslashes = 0;
    }
    // Without the doubling, a final backslash would turn the closing quote into text.
    quoted.append(2 * backslashes, '\\');
    quoted += '"';
    return quoted;
}

std::vector<std::string> SplitWindowsCommandLine(std::string_view commandLine) {
    std::size_t at = 0;
    std::vector<std::string> arguments{ReadProgram(commandLine, at)};
    while (true) {
        while (at < commandLine.size() && IsBlank(commandLine[at])) {
            ++at;
        }
        if (at == commandLine.size()) {
            return arguments;
        }
        // `at` is on a non-blank here, so ReadArgument takes at least one character and the loop
        // ends.
        arguments.push_back(ReadArgument(commandLine, at));
    }
}

} // namespace tilmora
