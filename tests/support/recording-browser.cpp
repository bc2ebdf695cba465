// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in browser for tests: it records the arguments it was started with, as
// its C runtime hands them to main(), and exits. Each start appends one record of
// its whole argv, program first (see LaunchRecords.h). When TILMORA_EXEC_VARIABLE
// is set, as a desktop entry's Exec line may do, its value ends the record as one
// more field "TILMORA_EXEC_VARIABLE=VALUE".

#include "LaunchRecords.h"

#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    using namespace tilmora::testing_support;
    const char* recordFile = std::getenv(kLaunchRecordVariable);
    if (recordFile == nullptr) {
        return 2;
    }
    LaunchRecord fields(argv, argv + argc);
    if (const char* variable = std::getenv("TILMORA_EXEC_VARIABLE")) {
        fields.push_back(std::string("TILMORA_EXEC_VARIABLE=") + variable);
    }
    return AppendLaunchRecord(recordFile, fields) ? 0 : 1;
}
