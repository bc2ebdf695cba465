// SPDX-License-Identifier: GPL-3.0-or-later
// Hand-written rather than GKeyFile or QSettings: those rewrite the whole file in
// their own form, whereas a file carried to or from Windows must keep every line
// it holds and read the way the Windows profile calls read it.
#include "settings/IniText.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace tilmora {

namespace {

// The blanks the Windows profile reader trims; CR and LF only ever end lines.
constexpr std::string_view kBlanks = " \t\v\f\x1a";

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

// CR, LF and CRLF each end a line, as in the Windows profile reader.
Line LineAt(std::string_view content, std::size_t begin) {
    // A plain search rather than find_first_of, which tests each byte against a set.
    const auto ending = static_cast<std::size_t>(
        std::find_if(content.begin() + begin, content.end(), [](char c) { return c == '\n' || c == '\r'; }) -
        content.begin());
    if (ending == content.size()) {
        return {begin, content.size(), content.size()};
    }
    const bool crlf = content.compare(ending, 2, "\r\n") == 0;
    return {begin, ending, ending + (crlf ? 2 : 1)};
}

// Names and values end at a NUL, as the C strings of the profile calls do.
std::string_view UpToNul(std::string_view text) {
    return text.substr(0, text.find('\0'));
}

// The name of a section header: the text up to the line's last ']'.
std::optional<std::string_view> SectionName(std::string_view text) {
    if (text.empty() || text.front() != '[') {
        return std::nullopt;
    }
    const auto close = text.rfind(']');
    if (close == std::string_view::npos) {
        return std::nullopt;
    }
    return UpToNul(Trim(text.substr(1, close - 1)));
}

// A key line: `name=value`, or a bare name, which holds no value yet hides later lines
// of that key. Comment lines are no keys.
struct KeyLine {
    std::string_view name;
    std::size_t valueBegin; // offset in the content of the value's first non-blank
    bool hasEquals;
};

std::optional<KeyLine> KeyAt(std::string_view content, const Line& line) {
    const std::string_view raw = content.substr(line.begin, line.end - line.begin);
    const std::string_view text = Trim(raw);
    if (text.empty() || text.front() == ';') {
        return std::nullopt;
    }
    const auto equals = raw.find('=');
    if (equals == std::string_view::npos) {
        const auto textEnd = static_cast<std::size_t>(text.data() + text.size() - raw.data());
        return KeyLine{UpToNul(text), line.begin + textEnd, false};
    }
    const auto valueStart = raw.find_first_not_of(kBlanks, equals + 1);
    return KeyLine{UpToNul(Trim(raw.substr(0, equals))),
                   line.begin + (valueStart == std::string_view::npos ? raw.size() : valueStart), true};
}

// What walking the first section of a name found.
struct SectionWalk {
    bool found = false;
    Line lastLineOfKeys{}; // the header, or the section's last key line
};

// Calls `onKey(line, keyLine)` for every key line of the first section named `section`.
template <typename OnKey>
SectionWalk WalkSection(std::string_view content, std::string_view section, OnKey onKey) {
    SectionWalk walk;
    for (std::size_t at = 0; at < content.size();) {
        const Line line = LineAt(content, at);
        at = line.next;
        if (const auto name = SectionName(Trim(content.substr(line.begin, line.end - line.begin)))) {
            if (walk.found) {
                break;
            }
            walk.found = SameName(*name, section);
            walk.lastLineOfKeys = line;
            continue;
        }
        if (!walk.found) {
            continue;
        }
        if (const auto keyLine = KeyAt(content, line)) {
            walk.lastLineOfKeys = line;
            onKey(line, *keyLine);
        }
    }
    return walk;
}

// What the first section of the name holds for one key.
struct SectionScan {
    SectionWalk walk;
    std::optional<Line> keyLine;
    std::size_t keyValueBegin = 0;
    bool keyHasEquals = false;
};

SectionScan ScanSection(std::string_view content, std::string_view section, std::string_view key) {
    SectionScan scan;
    scan.walk = WalkSection(content, section, [&](const Line& line, const KeyLine& keyLine) {
        if (!scan.keyLine && SameName(keyLine.name, key)) {
            scan.keyLine = line;
            scan.keyValueBegin = keyLine.valueBegin;
            scan.keyHasEquals = keyLine.hasEquals;
        }
    });
    return scan;
}

// The file's first line ending; new lines take it, so a file of CR lines gets CR lines.
std::string_view LineEndingOf(std::string_view content) {
    const auto ending = content.find_first_of("\r\n");
    if (ending == std::string_view::npos || content[ending] == '\n') {
        return "\n";
    }
    return content.compare(ending, 2, "\r\n") == 0 ? "\r\n" : "\r";
}

std::string StripOneQuotePair(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    return std::string(value);
}

std::string WholeValueOf(std::string_view content, const Line& line, const KeyLine& keyLine) {
    if (!keyLine.hasEquals) {
        return {};
    }
    const std::size_t begin = keyLine.valueBegin;
    return StripOneQuotePair(UpToNul(Trim(content.substr(begin, line.end - begin))));
}

std::string ValueOf(std::string_view content, const Line& line, const KeyLine& keyLine) {
    std::string value = WholeValueOf(content, line, keyLine);
    if (value.size() > kMaxIniValueLength) {
        value.resize(kMaxIniValueLength);
    }
    return value;
}

} // namespace

std::vector<std::string> ReadIniValues(std::string_view content, std::string_view section,
                                       std::span<const std::string_view> keys) {
    std::vector<std::string> values(keys.size());
    std::vector<bool> found(keys.size());
    WalkSection(content, section, [&](const Line& line, const KeyLine& keyLine) {
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (!found[i] && SameName(keyLine.name, keys[i])) {
                found[i] = true;
                values[i] = ValueOf(content, line, keyLine);
            }
        }
    });
    return values;
}

std::optional<std::vector<IniKeyLine>> ReadIniSection(std::string_view content, std::string_view section) {
    std::vector<IniKeyLine> lines;
    const SectionWalk walk = WalkSection(content, section, [&](const Line& line, const KeyLine& keyLine) {
        lines.push_back({std::string(keyLine.name), WholeValueOf(content, line, keyLine), keyLine.hasEquals});
    });
    if (!walk.found) {
        return std::nullopt;
    }
    return lines;
}

void ReplaceIniSection(std::string& content, std::string_view section, std::span<const std::string> lines) {
    const std::string newline(LineEndingOf(content));
    std::string body;
    for (const std::string& line : lines) {
        body += line + newline;
    }
    const std::string_view text = content;
    std::optional<Line> header;
    const SectionWalk walk = WalkSection(text, section, [](const Line&, const KeyLine&) {});
    if (!walk.found) {
        if (!content.empty() && content.back() != '\n' && content.back() != '\r') {
            content += newline;
        }
        content += "[" + std::string(section) + "]" + newline + body;
        return;
    }
    // The header: the first line of the section's name; its key lines run to the last key.
    for (std::size_t at = 0; at < text.size() && !header;) {
        const Line line = LineAt(text, at);
        at = line.next;
        const auto name = SectionName(Trim(text.substr(line.begin, line.end - line.begin)));
        if (name && SameName(*name, section)) {
            header = line;
        }
    }
    std::size_t begin = header->next;
    std::size_t end = walk.lastLineOfKeys.next;
    if (header->next == content.size() && header->end == content.size()) {
        // A header that ends the file has no line ending for the lines after it.
        body.insert(0, newline);
        begin = end = content.size();
    } else if (walk.lastLineOfKeys.end == content.size() && walk.lastLineOfKeys.begin != header->begin &&
               !body.empty()) {
        // The last key ends the file without a line ending: so does the new last line.
        body.resize(body.size() - newline.size());
    }
    content.replace(begin, end - begin, body);
}

void WriteIniValue(std::string& content, std::string_view section, std::string_view key,
                   std::string_view value) {
    const SectionScan scan = ScanSection(content, section, key);
    const std::string newline(LineEndingOf(content));
    const std::string keyText = std::string(key) + "=" + std::string(value);
    if (scan.keyLine && !scan.keyHasEquals) {
        content.insert(scan.keyValueBegin, "=" + std::string(value));
    } else if (scan.keyLine) {
        content.replace(scan.keyValueBegin, scan.keyLine->end - scan.keyValueBegin, value);
    } else if (scan.walk.found) {
        const Line& after = scan.walk.lastLineOfKeys;
        const bool endsFile = after.end == content.size();
        content.insert(after.next, endsFile ? newline + keyText : keyText + newline);
    } else {
        if (!content.empty() && content.back() != '\n' && content.back() != '\r') {
            content += newline;
        }
        content += "[" + std::string(section) + "]" + newline + keyText + newline;
    }
}

} // namespace tilmora
