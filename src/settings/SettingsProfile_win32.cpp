// The system's private-profile calls. Text inside the program is already 8-bit,
// so only the path, which the standard library holds as wide text, is converted.
#include "settings/SettingsProfile.h"

#include <system_error>
#include <windows.h>

namespace tilmora {

namespace {

// The longest value is one less, the room of the terminating null.
constexpr DWORD kValueRoom = 255;

std::string AnsiPath(const std::filesystem::path& file) {
    const std::wstring& wide = file.native();
    const int size = static_cast<int>(wide.size());
    const int length = WideCharToMultiByte(CP_ACP, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    std::string ansi(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_ACP, 0, wide.data(), size, ansi.data(), length, nullptr, nullptr);
    return ansi;
}

std::string ReadValue(const std::string& file, const std::string& section, const std::string& key) {
    char buffer[kValueRoom] = {};
    const DWORD count =
        GetPrivateProfileStringA(section.c_str(), key.c_str(), "", buffer, kValueRoom, file.c_str());
    return std::string(buffer, count);
}

} // namespace

std::vector<std::string> ReadProfileValues(const std::filesystem::path& file, std::string_view section,
                                           std::span<const std::string_view> keys) {
    const std::string path = AnsiPath(file);
    const std::string sectionName(section);
    std::vector<std::string> values;
    for (const std::string_view key : keys) {
        values.push_back(ReadValue(path, sectionName, std::string(key)));
    }
    return values;
}

WriteError WriteProfileValues(const std::filesystem::path& file, std::string_view section,
                              std::span<const ProfileEntry> entries) {
    const std::string path = AnsiPath(file);
    const std::string sectionName(section);
    for (const ProfileEntry& entry : entries) {
        const std::string key(entry.key);
        const std::string value(entry.value);
        if (WritePrivateProfileStringA(sectionName.c_str(), key.c_str(), value.c_str(), path.c_str()) == 0) {
            const DWORD error = GetLastError();
            if (error == ERROR_DISK_FULL || error == ERROR_HANDLE_DISK_FULL) {
                return WriteFailure{SaveProblem::DiskFull};
            }
            return WriteFailure{
                SaveProblem::System, {}, std::system_category().message(static_cast<int>(error))};
        }
    }
    return std::nullopt;
}

// The profile calls rewrite the file in place and make no helper file; Settings.ini.tmp is
// what the POSIX form of the save leaves when killed, in a folder that both systems share
// (a roaming profile, a Wine prefix), and nothing else makes that name.
void ClearStaleSaveFile(const std::filesystem::path& file) {
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    std::error_code error;
    if (std::filesystem::is_regular_file(std::filesystem::symlink_status(temporary, error))) {
        std::filesystem::remove(temporary, error);
    }
}

} // namespace tilmora
