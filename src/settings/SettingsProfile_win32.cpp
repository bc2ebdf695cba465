// The system's private-profile calls. Text inside the program is already 8-bit,
// so only the path, which the standard library holds as wide text, is converted.
#include "settings/SettingsProfile.h"

#include <string_view>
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

std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

bool Holds(const std::vector<ProfileValue>& values, const std::string& key) {
    for (const ProfileValue& value : values) {
        if (CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, value.key.c_str(), -1, key.c_str(), -1) ==
            CSTR_EQUAL) {
            return true;
        }
    }
    return false;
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

std::vector<ProfileValue> ReadProfileSection(const std::filesystem::path& file, std::string_view section) {
    // The call's own limit for a section is 32767 characters: its lines as they stand, each
    // ended by a NUL, the last by two. Keys and values are trimmed, and the first line of a
    // key counts, as for the portable reader.
    std::string buffer(32767, '\0');
    const DWORD count = GetPrivateProfileSectionA(std::string(section).c_str(), buffer.data(),
                                                  static_cast<DWORD>(buffer.size()), AnsiPath(file).c_str());
    std::vector<ProfileValue> values;
    for (std::size_t at = 0; at < count;) {
        const std::string_view line(buffer.data() + at);
        at += line.size() + 1;
        const std::size_t equals = line.find('=');
        const std::string key = Trim(line.substr(0, equals));
        if (key.empty() || key.front() == ';' || equals == std::string_view::npos || Holds(values, key)) {
            continue;
        }
        values.push_back({key, Trim(line.substr(equals + 1))});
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

} // namespace tilmora
