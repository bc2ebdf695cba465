// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <system_error>
#include <vector>

namespace tilmora {

// What went wrong, as the core reports it to the windows: no text, only the kind and
// what the sentence names. The windows turn each kind into one sentence in the
// user's language (ui/FailureText.h).
enum class FailureKind {
    // Search warnings; no arguments.
    EmptyQuery,
    QueryNotPassable,
    NoSiteSelected,
    // Launching the browser.
    NoBrowser,             // no arguments
    BrowserNotAnEntry,     // the desktop entry
    BrowserNotStarted,     // the desktop entry, the system's reason
    ProgramNotStarted,     // the program; the error
    AddressTooLong,        // no arguments: the address is longer than the system passes on
    ProgramListUnreadable, // where the list of programs is kept: looking the browser up did not end
    // The settings.
    KeywordNamesNoSite, // the keyword, the name that is no site
};

struct Failure {
    FailureKind kind;
    // Paths, desktop entries or reasons given as text by a library, in sentence order.
    std::vector<std::string> arguments;
    // Where the system gave a number; its text comes last in the sentence.
    std::error_code error;

    bool operator==(const Failure&) const = default;
};

} // namespace tilmora
