// SPDX-License-Identifier: GPL-3.0-or-later
// The system's private-profile calls. Text inside the program is already 8-bit,
// so only the path, which the standard library holds as wide text, is converted.
#include "settings/SettingsProfile.h"

#include <algorithm>
#include <system_error>
#include <windows.h>

namespace tilmora {

namespace {

// The longest value is one less, the room of the terminating null.
constexpr DWORD kValueRoom = 255;

std::string AnsiPath(const std::filesystem::path& file) {
    const std::wstring& wide = file.native();
    const int size = static_cast<int>(wide.size());
    // With no output buffer this call only returns the byte count needed. The input length is
    // passed explicitly, so no terminating null is counted; an 8-character ASCII path gives 8, and
    // the string supplies its own null for c_str().
    const int length = WideCharToMultiByte(CP_ACP, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    std::string ansi(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_ACP, 0, wide.data(), size, ansi.data(), length, nullptr, nullptr);
    return ansi;
}

std::string ReadValue(const std::string& file, const std::string& section, const std::string& key) {
    char buffer[kValueRoom] = {};
    // The count leaves out the terminating null. A missing key yields the empty default and a
    // count of 0; a 300-character value is cut to 254.
    const DWORD count =
        GetPrivateProfileStringA(section.c_str(), key.c_str(), "", buffer, kValueRoom, file.c_str());
    return std::string(buffer, count);
}

WriteError LastWriteError() {
    const DWORD error = GetLastError();
    if (error == ERROR_DISK_FULL || error == ERROR_HANDLE_DISK_FULL) {
        return WriteFailure{SaveProblem::DiskFull};
    }
    return WriteFailure{SaveProblem::System, {}, std::system_category().message(static_cast<int>(error))};
}

// The text of a call that fills a buffer of NUL-ended strings, grown until it fits.
template <typename Call> std::string WholeList(Call call) {
    for (DWORD room = 4096;; room *= 2) {
        std::string buffer(room, '\0');
        const DWORD count = call(buffer.data(), room);
        if (count + 2 < room) {
            buffer.resize(count);
            return buffer;
        }
    }
}

bool HasSection(const std::string& path, std::string_view section) {
    const std::string names = WholeList(
        [&](char* buffer, DWORD room) { return GetPrivateProfileSectionNamesA(buffer, room, path.c_str()); });
    for (std::size_t at = 0; at < names.size();) {
        const std::size_t end = names.find('\0', at);
        const std::string_view name = std::string_view(names).substr(at, end - at);
        if (name.size() == section.size() &&
            CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, name.data(), static_cast<int>(name.size()),
                           section.data(), static_cast<int>(section.size())) == CSTR_EQUAL) {
            return true;
        }
        at = end == std::string::npos ? names.size() : end + 1;
    }
    return false;
}

} // namespace

std::vector<std::string> ReadProfileValues(const std::filesystem::path& file, std::string_view section,
                                           std::span<const std::string_view> keys) {
    const std::string path = AnsiPath(file);
    // A string_view need not end in a null, which the system call requires, hence the copies of
    // section and key.
    const std::string sectionName(section);
    std::vector<std::string> values;
    // One value is pushed per key, found or not, so values[i] belongs to keys[i].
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
            return LastWriteError();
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

std::optional<std::vector<ProfileLine>> ReadProfileSection(const std::filesystem::path& file,
                                                           std::string_view section) {
    const std::string path = AnsiPath(file);
    if (!HasSection(path, section)) {
        return std::nullopt;
    }
    const std::string sectionName(section);
    const std::string text = WholeList([&](char* buffer, DWORD room) {
        return GetPrivateProfileSectionA(sectionName.c_str(), buffer, room, path.c_str());
    });
    std::vector<ProfileLine> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find('\0', at), text.size());
        const std::string_view line = std::string_view(text).substr(at, end - at);
        at = end + 1;
        if (line.empty() || line.front() == ';') {
            continue;
        }
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            lines.push_back({std::string(line), {}, false});
        } else {
            lines.push_back(
                {std::string(line.substr(0, equals)), std::string(line.substr(equals + 1)), true});
        }
    }
    return lines;
}

WriteError ReplaceProfileSections(const std::filesystem::path& file,
                                  std::span<const ProfileSection> sections) {
    const std::string path = AnsiPath(file);
    for (const ProfileSection& section : sections) {
        std::string text;
        for (const ProfileLine& line : section.lines) {
            text += line.hasEquals ? line.key + "=" + line.value : line.key;
            text += '\0';
        }
        text += '\0';
        const std::string sectionName(section.name);
        if (WritePrivateProfileSectionA(sectionName.c_str(), text.c_str(), path.c_str()) == 0) {
            return LastWriteError();
        }
    }
    return std::nullopt;
}

} // namespace tilmora
