#include "WindowsLaunchSupport_win32.h"

#include <fstream>
#include <random>
#include <sstream>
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
    return (std::filesystem::path(self).parent_path() / TILMORA_ARGV_RECORDER).string();
}

ArgvRecording::ArgvRecording()
    : file_(folder_.path() / "record") {
    SetEnvironmentVariableA("TILMORA_ARGV_RECORD", file_.string().c_str());
}

ArgvRecording::~ArgvRecording() {
    SetEnvironmentVariableA("TILMORA_ARGV_RECORD", nullptr);
}

std::vector<Argv> ArgvRecording::Records() const {
    std::ifstream in(file_, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const std::string content = bytes.str();
    std::vector<Argv> records;
    std::size_t at = 0;
    auto field = [&] {
        const std::size_t end = content.find('\0', at);
        std::string text = content.substr(at, end - at);
        at = end + 1;
        return text;
    };
    while (at < content.size()) {
        const int count = std::stoi(field());
        Argv& argv = records.emplace_back();
        for (int i = 0; i < count; ++i) {
            argv.push_back(field());
        }
    }
    return records;
}

void ArgvRecording::Clear() const {
    std::error_code error;
    std::filesystem::remove(file_, error);
}

} // namespace tilmora::testing_support
