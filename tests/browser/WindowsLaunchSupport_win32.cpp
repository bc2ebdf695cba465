#include "WindowsLaunchSupport_win32.h"

#include "LaunchRecords.h"

#include <random>
#include <windows.h>

namespace tilmora::testing_support {

std::string RandomArgument(std::mt19937& random) {
    const std::string special = "\\\" \t\"\\x";
    std::string argument(random() % 40, ' ');
    for (char& c : argument) {
        c = random() % 2 == 0 ? special[random() % special.size()] : static_cast<char>(1 + random() % 255);
    }
    return argument;
}

std::string RecorderProgram() {
    char self[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, self, MAX_PATH);
    return (std::filesystem::path(self).parent_path() / TILMORA_RECORDING_BROWSER_NAME).string();
}

ArgvRecording::ArgvRecording()
    : file_(folder_.path() / "record")
    , variable_(kLaunchRecordVariable, file_.string()) {}

std::vector<Argv> ArgvRecording::Records() const {
    return ReadLaunchRecords(file_);
}

void ArgvRecording::Clear() const {
    std::error_code error;
    std::filesystem::remove(file_, error);
}

} // namespace tilmora::testing_support
