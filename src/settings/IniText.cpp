// Hand-written rather than GKeyFile or QSettings: those rewrite the whole file in
// their own form, whereas a file carried to or from Windows must keep every line
// it holds and read the way the Windows profile calls read it.
#include "IniText.h"

#include <algorithm>
#include <optional>

namespace tilmora {

namespace {

constexpr std::string_view kBlanks = " \t\r";

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

// One line of the text: [begin, end) is its text, `next` where the following line starts.
struct Line {
    std::size_t begin;
    std::size_t end;
    std::size_t next;
};

Line LineAt(std::string_view content, std::size_t begin) {
    const auto newline = content.find('\n', begin);
    if (newline == std::string_view::npos) {
        return {begin, content.size(), content.size()};
    }
    const bool crlf = newline > begin && content[newline - 1] == '\r';
    return {begin, crlf ? newline - 1 : newline, newline + 1};
}

std::optional<std::string_view> SectionName(std::string_view text) {
    if (text.empty() || text.front() != '[') {
        return std::nullopt;
    }
    const auto close = text.find(']');
    if (close == std::string_view::npos) {
        return std::nullopt;
    }
    return Trim(text.substr(1, close - 1));
}

// A `name=value` line; comment lines and lines without '=' are not keys.
struct KeyLine {
    std::string_view name;
    std::size_t valueBegin; // offset in the content of the value's first non-blank
};

std::optional<KeyLine> KeyAt(std::string_view content, const Line& line) {
    const std::string_view raw = content.substr(line.begin, line.end - line.begin);
    const std::string_view text = Trim(raw);
    const auto equals = raw.find('=');
    if (text.empty() || text.front() == ';' || equals == std::string_view::npos) {
        return std::nullopt;
    }
    const auto valueStart = raw.find_first_not_of(kBlanks, equals + 1);
    return KeyLine{Trim(raw.substr(0, equals)),
                   line.begin + (valueStart == std::string_view::npos ? raw.size() : valueStart)};
}

// What the first section of the name holds for one key.
struct SectionScan {
    bool sectionFound = false;
    std::optional<Line> keyLine;
    std::size_t keyValueBegin = 0;
    Line lastLineOfKeys{}; // the header, or the section's last key line
};

SectionScan ScanSection(std::string_view content, std::string_view section, std::string_view key) {
    SectionScan scan;
    for (std::size_t at = 0; at < content.size();) {
        const Line line = LineAt(content, at);
        at = line.next;
        if (const auto name = SectionName(Trim(content.substr(line.begin, line.end - line.begin)))) {
            if (scan.sectionFound) {
                break;
            }
            scan.sectionFound = SameName(*name, section);
            scan.lastLineOfKeys = line;
            continue;
        }
        if (!scan.sectionFound) {
            continue;
        }
        if (const auto keyLine = KeyAt(content, line)) {
            scan.lastLineOfKeys = line;
            if (!scan.keyLine && SameName(keyLine->name, key)) {
                scan.keyLine = line;
                scan.keyValueBegin = keyLine->valueBegin;
            }
        }
    }
    return scan;
}

std::string_view LineEndingOf(std::string_view content) {
    const auto newline = content.find('\n');
    if (newline != std::string_view::npos && newline > 0 && content[newline - 1] == '\r') {
        return "\r\n";
    }
    return "\n";
}

std::string StripOneQuotePair(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    return std::string(value);
}

} // namespace

std::string ReadIniValue(std::string_view content, std::string_view section, std::string_view key) {
    const SectionScan scan = ScanSection(content, section, key);
    if (!scan.keyLine) {
        return {};
    }
    const std::size_t begin = scan.keyValueBegin;
    std::string value = StripOneQuotePair(Trim(content.substr(begin, scan.keyLine->end - begin)));
    if (value.size() > kMaxIniValueLength) {
        value.resize(kMaxIniValueLength);
    }
    return value;
}

void WriteIniValue(std::string& content, std::string_view section, std::string_view key,
                   std::string_view value) {
    const SectionScan scan = ScanSection(content, section, key);
    const std::string newline(LineEndingOf(content));
    const std::string keyText = std::string(key) + "=" + std::string(value);
    if (scan.keyLine) {
        content.replace(scan.keyValueBegin, scan.keyLine->end - scan.keyValueBegin, value);
    } else if (scan.sectionFound) {
        const Line& after = scan.lastLineOfKeys;
        const bool endsFile = after.end == content.size();
        content.insert(after.next, endsFile ? newline + keyText : keyText + newline);
    } else {
        if (!content.empty() && content.back() != '\n') {
            content += newline;
        }
        content += "[" + std::string(section) + "]" + newline + keyText + newline;
    }
}

} // namespace tilmora
