// SPDX-License-Identifier: GPL-3.0-or-later
#include "LaunchRecords.h"

#include <fstream>
#include <iterator>

namespace tilmora::testing_support {

// Encodes and decodes records of NUL-ended fields led by their count: {"a", "bc"} becomes 2, a,
// bc, each followed by a NUL. Because the count comes first, empty fields survive and the reader
// knows where a record ends.
std::string EncodeLaunchRecord(const LaunchRecord& fields) {
    std::string record = std::to_string(fields.size());
    record += '\0';
    for (const std::string& field : fields) {
        record += field;
        record += '\0';
    }
    return record;
}

std::vector<LaunchRecord> ReadLaunchRecords(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<LaunchRecord> records;
    std::size_t at = 0;
    // Takes the text up to the next NUL and moves `at` past it; without a NUL it leaves `at` alone
    // and answers false.
    const auto field = [&text, &at](std::string& out) {
        const std::size_t end = text.find('\0', at);
        if (end == std::string::npos) {
            return false;
        }
        out = text.substr(at, end - at);
        at = end + 1;
        return true;
    };
    std::string count;
    while (field(count)) {
        LaunchRecord fields(std::stoul(count));
        for (std::string& each : fields) {
            if (!field(each)) {
                // The file ended inside this record, so only the whole ones before it are
                // returned.
                return records;
            }
        }
        records.push_back(std::move(fields));
    }
    return records;
}

} // namespace tilmora::testing_support
