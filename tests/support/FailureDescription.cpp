// SPDX-License-Identifier: GPL-3.0-or-later
#include "FailureDescription.h"

namespace tilmora::testing_support {

namespace {

// Turns a failure into one line of text: KindName supplies the first part, and Describe appends
// the arguments and then the error text.
const char* KindName(FailureKind kind) {
    switch (kind) {
    case FailureKind::EmptyQuery:
        return "EmptyQuery";
    case FailureKind::QueryNotPassable:
        return "QueryNotPassable";
    case FailureKind::NoSiteSelected:
        return "NoSiteSelected";
    case FailureKind::NoBrowser:
        return "NoBrowser";
    case FailureKind::BrowserNotAnEntry:
        return "BrowserNotAnEntry";
    case FailureKind::BrowserNotStarted:
        return "BrowserNotStarted";
    case FailureKind::AddressTooLong:
        return "AddressTooLong";
    case FailureKind::ProgramNotStarted:
        return "ProgramNotStarted";
    case FailureKind::ProgramListUnreadable:
        return "ProgramListUnreadable";
    case FailureKind::KeywordNamesNoSite:
        return "KeywordNamesNoSite";
    }
    // Reached only by a value outside the cases above; without a default label, compilers can warn
    // when a new kind is left out of the switch.
    return "unknown kind";
}

} // namespace

std::string Describe(const Failure& failure) {
    std::string line = KindName(failure.kind);
    // A NoBrowser failure with the argument "x" and no error set gives "NoBrowser | x".
    for (const std::string& argument : failure.arguments) {
        line += " | " + argument;
    }
    if (failure.error) {
        line += " | " + failure.error.message();
    }
    return line;
}

} // namespace tilmora::testing_support
