// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsTestSupport.h"

namespace tilmora::testing_support {

// Small helpers for the settings tests that only build values and touch no file: the two settings
// paths of a folder, a save failure as one line of text, and ASCII widened to UTF-16. With a
// failure as text, a test can compare problem, place and reason with a single string.
SettingsFiles FilesIn(const TempFolder& folder) {
    return {folder.path() / "Settings.ini", folder.path() / "Default.ini"};
}

namespace {

// There is no default label, so a compiler that warns about unhandled enumerators points here when
// SaveProblem gains one. The "?" is left for a value outside the list.
const char* ProblemName(SaveProblem problem) {
    switch (problem) {
    case SaveProblem::FolderNotWritable:
        return "FolderNotWritable";
    case SaveProblem::NotAFolder:
        return "NotAFolder";
    case SaveProblem::IsAFolder:
        return "IsAFolder";
    case SaveProblem::NotAFile:
        return "NotAFile";
    case SaveProblem::FileNotReadable:
        return "FileNotReadable";
    case SaveProblem::ReadOnly:
        return "ReadOnly";
    case SaveProblem::FileNotWritable:
        return "FileNotWritable";
    case SaveProblem::FileTooLarge:
        return "FileTooLarge";
    case SaveProblem::ResultTooLarge:
        return "ResultTooLarge";
    case SaveProblem::DiskFull:
        return "DiskFull";
    case SaveProblem::LockHeld:
        return "LockHeld";
    case SaveProblem::InTheWay:
        return "InTheWay";
    case SaveProblem::OthersLink:
        return "OthersLink";
    case SaveProblem::System:
        return "System";
    }
    return "?";
}

} // namespace

// The place comes before the reason when both are set, as in "s.ini: DiskFull d (full)".
std::string Described(const std::filesystem::path& file, const WriteFailure& failure) {
    std::string text = file.string() + ": " + ProblemName(failure.problem);
    if (!failure.where.empty()) {
        text += " " + failure.where.string();
    }
    if (!failure.reason.empty()) {
        text += " (" + failure.reason + ")";
    }
    return text;
}

std::string Utf16(const std::string& ascii, bool bigEndian) {
    std::string bytes;
    for (const char c : ascii) {
        // 'A' becomes the bytes 41 00, or 00 41 when bigEndian is set. The zero is appended as a
        // char, so it is stored in the string and does not end it.
        bytes += bigEndian ? '\0' : c;
        bytes += bigEndian ? c : '\0';
    }
    return bytes;
}

} // namespace tilmora::testing_support
