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

std::string ValueOf(std::string_view content, const Line& line, const KeyLine& keyLine) {
    if (!keyLine.hasEquals) {
        return {};
    }
    const std::size_t begin = keyLine.valueBegin;
    std::string value = StripOneQuotePair(UpToNul(Trim(content.substr(begin, line.end - begin))));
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

std::vector<IniEntry> ReadIniSection(std::string_view content, std::string_view section) {
    std::vector<IniEntry> entries;
    WalkSection(content, section, [&](const Line& line, const KeyLine& keyLine) {
        const bool seen = std::any_of(entries.begin(), entries.end(), [&](const IniEntry& entry) {
            return SameName(entry.key, keyLine.name);
        });
        if (!seen && !keyLine.name.empty() && keyLine.hasEquals) {
            entries.push_back({std::string(keyLine.name), ValueOf(content, line, keyLine)});
        }
    });
    return entries;
}

std::string ReadIniValue(std::string_view content, std::string_view section, std::string_view key) {
    return std::move(ReadIniValues(content, section, {&key, 1}).front());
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
