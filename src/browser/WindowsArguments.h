// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tilmora {

// Encloses `argument` in double quotes so that the Windows argument rules read
// it back as exactly one argument, whatever it holds: a backslash goes before
// every double quote, and each run of backslashes before one, or at the end, is doubled.
std::string QuoteWindowsArgument(std::string_view argument);

// Splits a command line into its program and arguments by the Windows rules:
// the program up to the first blank outside double quotes, quotes removed and
// backslashes kept as they are; then each argument as QuoteWindowsArgument
// writes it. The result always holds the program, perhaps empty.
std::vector<std::string> SplitWindowsCommandLine(std::string_view commandLine);

} // namespace tilmora
