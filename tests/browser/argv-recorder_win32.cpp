// A stand-in browser for the Windows tests: it records the arguments that its C
// runtime hands to main() and exits. Each start appends one record to the file
// named by the variable TILMORA_ARGV_RECORD: the number of arguments in decimal,
// a NUL, then every argument from argv[0] on, each followed by a NUL.

#include <cstdlib>
#include <string>
#include <windows.h>

int main(int argc, char** argv) {
    const char* recordFile = std::getenv("TILMORA_ARGV_RECORD");
    if (recordFile == nullptr) {
        return 2;
    }
    std::string record = std::to_string(argc);
    record += '\0';
    for (int i = 0; i < argc; ++i) {
        record += argv[i];
        record += '\0';
    }
    // One write to a file opened for appending only, so that records never interleave.
    const HANDLE file = CreateFileA(recordFile, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return 1;
    }
    DWORD wrote = 0;
    const BOOL written = WriteFile(file, record.data(), static_cast<DWORD>(record.size()), &wrote, nullptr);
    CloseHandle(file);
    return written && wrote == record.size() ? 0 : 1;
}
