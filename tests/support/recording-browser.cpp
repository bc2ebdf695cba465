// A stand-in browser for tests: it records the arguments it was started with
// and exits. Each start appends one record to the file named by the variable
// TILMORA_BROWSER_RECORD: the number of arguments in decimal, a NUL, then each
// argument followed by a NUL (arguments cannot hold NUL, so the record is exact).
// When TILMORA_EXEC_VARIABLE is set, as a desktop entry's Exec line may do, its
// value ends the record as one more field "TILMORA_EXEC_VARIABLE=VALUE".
// RecordedLaunches() in BrowserFixture.h reads the file back.

#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>

int main(int argc, char** argv) {
    const char* recordFile = std::getenv("TILMORA_BROWSER_RECORD");
    if (recordFile == nullptr) {
        return 2;
    }
    const char* variable = std::getenv("TILMORA_EXEC_VARIABLE");
    std::string record = std::to_string(argc - 1 + (variable != nullptr ? 1 : 0));
    record += '\0';
    for (int i = 1; i < argc; ++i) {
        record += argv[i];
        record += '\0';
    }
    if (variable != nullptr) {
        record += std::string("TILMORA_EXEC_VARIABLE=") + variable + '\0';
    }
    // One write to a file opened for appending, so that browsers started
    // together never interleave their records.
    const int fd = open(recordFile, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0 || write(fd, record.data(), record.size()) != static_cast<ssize_t>(record.size())) {
        return 1;
    }
    close(fd);
    return 0;
}
