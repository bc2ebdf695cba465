// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: any text, any names and values, must neither crash the INI
// reader, writer and file encodings nor break what a clean write promises.
#include "IniValue.h"
#include "settings/IniText.h"
#include "settings/SettingsFileText.h"

#include <cstdint>
#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Line ends and NULs, which end names and values, are forbidden in every clean text.
constexpr std::string_view kEnds("\r\n\0", 3);

bool Clean(std::string_view text, std::string_view forbidden) {
    constexpr std::string_view kBlanks = " \t\v\f\x1a";
    return !text.empty() && text.find_first_of(forbidden) == std::string_view::npos &&
           text.find_first_of(kEnds) == std::string_view::npos &&
           kBlanks.find(text.front()) == std::string_view::npos &&
           kBlanks.find(text.back()) == std::string_view::npos;
}

// A name that cannot be mistaken for a section header, a comment or a key line.
bool CleanName(std::string_view name, std::string_view forbidden) {
    return Clean(name, forbidden) && name.front() != ';' && name.front() != '[';
}

std::string Expected(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    return std::string(value.substr(0, tilmora::kMaxIniValueLength));
}

bool SameName(std::string_view a, std::string_view b) {
    const auto lower = [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
    };
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const std::string section = input.ConsumeRandomLengthString(24);
    const std::string key = input.ConsumeRandomLengthString(24);
    const std::string otherKey = input.ConsumeRandomLengthString(24);
    const std::string value = input.ConsumeRandomLengthString(300);
    std::string content = input.ConsumeRemainingBytesAsString();

    // Every file comes back byte for byte from a save that changes nothing in its text;
    // only UTF-16 of odd length gains the byte its last unit lacked.
    const tilmora::SettingsFileText file = tilmora::DecodeSettingsFile(content);
    const bool utf16 = file.encoding == tilmora::SettingsFileEncoding::Utf16Le ||
                       file.encoding == tilmora::SettingsFileEncoding::Utf16Be;
    if (!(utf16 && content.size() % 2 == 1) && tilmora::EncodeSettingsFile(file) != content) {
        std::abort();
    }

    const std::string otherBefore = tilmora::testing_support::ReadIniValue(content, section, otherKey);
    if (otherBefore.size() > tilmora::kMaxIniValueLength) {
        std::abort();
    }
    const std::string_view keys[] = {key, otherKey};
    const std::vector<std::string> both = tilmora::ReadIniValues(content, section, keys);
    if (both[0] != tilmora::testing_support::ReadIniValue(content, section, key) || both[1] != otherBefore) {
        std::abort();
    }
    tilmora::WriteIniValue(content, section, key, value);
    const bool clean = CleanName(section, "]") && CleanName(key, "=") && !value.empty() && Clean(value, "") &&
                       CleanName(otherKey, "=") && !SameName(key, otherKey);
    if (!clean) {
        return 0;
    }
    if (tilmora::testing_support::ReadIniValue(content, section, key) != Expected(value)) {
        std::abort();
    }
    if (tilmora::testing_support::ReadIniValue(content, section, otherKey) != otherBefore) {
        std::abort();
    }
    return 0;
}
