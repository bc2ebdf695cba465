// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tilmora::testing_support {

// The file that the recording stub browser (recording-browser.cpp) and the stand-in
// browser append their records to, named by this environment variable.
//
// A record is its number of fields in decimal, a NUL, then each field followed by a
// NUL; arguments cannot hold NUL, so the record is exact. The stub's fields are its
// whole argv, program first. Each record is appended with one write, so that
// browsers started together never interleave theirs.
inline constexpr char kLaunchRecordVariable[] = "TILMORA_BROWSER_RECORD";

using LaunchRecord = std::vector<std::string>;

std::string EncodeLaunchRecord(const LaunchRecord& fields);
// Appends one record to the file, making it if need be; false when it cannot.
bool AppendLaunchRecord(const std::filesystem::path& file, const LaunchRecord& fields);

// The file's whole records in the order they were written; none for a missing file.
// A record still being written has fewer fields than it announces: it is left for
// the next read.
std::vector<LaunchRecord> ReadLaunchRecords(const std::filesystem::path& file);

} // namespace tilmora::testing_support
