// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/KeywordSettings.h"

#include "search/SiteLines.h"
#include "settings/SettingsProfile.h"
#include "settings/SiteNames.h"

#include <algorithm>

namespace tilmora {

namespace {

// Loads the keyword lines of the two settings files into a KeywordTable, and turns edited word
// lists back into lines for the user's file. LoadKeywords runs the same pass over the default file
// and then the user's, and that order lets the user's lines win. For editing, KeywordsOfSites
// spreads the table into one list a site, ReadKeywordWords splits typed text, and KeywordLines
// merges such lists into one line a word. Those lists are tied to sites by position alone, so the
// same SiteList order must hold on both sides.
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The keys of a comma-separated list of site names, or the first name that is no site.
struct NamedKeys {
    SiteKeys keys;
    std::optional<std::string> unknown;
};

// The loop runs while `at` equals the size too, so a trailing comma still yields a last, empty
// name: "A," is looked up as "A" and then "". On an unknown name the keys found so far come back
// as well, but DefineFrom ignores them.
NamedKeys ReadSiteNames(std::string_view names, const SiteList& sites) {
    NamedKeys named;
    for (std::size_t at = 0; at <= names.size();) {
        const std::size_t comma = std::min(names.find(',', at), names.size());
        const std::string_view name = Trim(names.substr(at, comma - at));
        at = comma + 1;
        std::optional<std::string> key = SiteKeyByName(name, sites);
        if (!key) {
            named.unknown = std::string(name);
            return named;
        }
        if (std::ranges::find(named.keys, *key) == named.keys.end()) {
            named.keys.push_back(std::move(*key));
        }
    }
    return named;
}

void DefineFrom(KeywordLoad& load, const std::filesystem::path& file, const SiteList& sites) {
    const std::optional<std::vector<ProfileLine>> lines = ReadProfileSection(file, kKeywordsSection);
    if (!lines) {
        return;
    }
    // Kept per file: a word of the default file must not block the user's line for it.
    std::vector<std::string> seen;
    for (const ProfileLine& line : *lines) {
        const std::string word(Trim(line.key));
        // A bare name is no keyword, and only the first line of a word counts, as for a value.
        if (!line.hasEquals || word.empty() || word.front() == ';' ||
            std::ranges::any_of(seen,
                                [&](const std::string& earlier) { return SameSiteKey(earlier, word); })) {
            continue;
        }
        // Noted before the value is looked at, so an empty or refused first line still hides later
        // ones: `w=` followed by `w=Site` leaves w undefined.
        seen.push_back(word);
        // An empty value is how the user's file takes away a word of the default file.
        if (Trim(line.value).empty()) {
            load.table.Forget(word);
            continue;
        }
        NamedKeys named = ReadSiteNames(Trim(line.value), sites);
        // A refused line leaves the table alone, so where the user's file names an unknown site,
        // the default file's definition of that word stays in force.
        if (named.unknown) {
            load.refused.push_back({word, *named.unknown});
        } else {
            load.table.Define(word, std::move(named.keys));
        }
    }
}

} // namespace

KeywordLoad LoadKeywords(const SettingsFiles& files, const SiteList& sites) {
    KeywordLoad load;
    DefineFrom(load, files.defaultFile, sites);
    DefineFrom(load, files.userFile, sites);
    return load;
}

std::vector<std::vector<std::string>> KeywordsOfSites(const KeywordTable& table, const SiteList& sites) {
    std::vector<std::vector<std::string>> words(sites.size());
    for (const KeywordTable::Keyword& keyword : table.Keywords()) {
        for (std::size_t at = 0; at < sites.size(); ++at) {
            // A keyword of several sites lands in several lists; one whose keys match no site here
            // lands in none.
            if (std::ranges::find(keyword.keys, sites[at].key) != keyword.keys.end()) {
                words[at].push_back(keyword.word);
            }
        }
    }
    return words;
}

// Blank text gives an empty list, which clears a site's words, while ", ," is refused because Trim
// leaves commas standing. "g,,w g" gives g and w. One bad word refuses the whole text.
std::optional<std::vector<std::string>> ReadKeywordWords(std::string_view text) {
    std::vector<std::string> words;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = text.find_first_not_of(" \t,", at);
        if (start == std::string_view::npos) {
            break;
        }
        const std::size_t end = std::min(text.find_first_of(" \t,", start), text.size());
        const std::string_view word = text.substr(start, end - start);
        at = end;
        if (word.front() == ';' || word.find_first_of("=[]") != std::string_view::npos) {
            return std::nullopt;
        }
        if (std::ranges::none_of(words,
                                 [&](const std::string& earlier) { return SameSiteKey(earlier, word); })) {
            words.emplace_back(word);
        }
    }
    // Commas alone are no keyword, and most likely a slip.
    if (words.empty() && !Trim(text).empty()) {
        return std::nullopt;
    }
    return words;
}

std::vector<ProfileLine> KeywordLines(std::span<const std::vector<std::string>> words, const SiteList& sites,
                                      const KeywordTable& before, const SettingsFiles& files) {
    std::vector<ProfileLine> lines;
    // The reference points into `lines`, and the next added line may move them all, so it must be
    // used before another call.
    const auto lineOf = [&lines](std::string_view word) -> ProfileLine& {
        const auto found = std::ranges::find_if(
            lines, [word](const ProfileLine& line) { return SameSiteKey(line.key, word); });
        return found != lines.end() ? *found : lines.emplace_back(std::string(word), std::string(), true);
    };
    // A word listed for sites A and B grows from "A" to "A,B" as the sites are walked.
    const auto name = [](ProfileLine& line, const std::string& site) {
        line.value += line.value.empty() ? site : "," + site;
    };
    // Sites beyond the end of `words` get no words, and surplus lists are ignored.
    for (std::size_t at = 0; at < sites.size() && at < words.size(); ++at) {
        for (const std::string& word : words[at]) {
            name(lineOf(word), LineOfSite(sites[at]).caption);
        }
    }
    // The popup has no row, so its words stay as they were.
    for (const KeywordTable::Keyword& keyword : before.Keywords()) {
        if (std::ranges::find(keyword.keys, QuickSearchSite().key) != keyword.keys.end()) {
            name(lineOf(keyword.word), QuickSearchSite().key);
        }
    }
    for (const ProfileLine& line :
         ReadProfileSection(files.defaultFile, kKeywordsSection).value_or(std::vector<ProfileLine>{})) {
        const std::string_view word = Trim(line.key);
        if (line.hasEquals && !word.empty() && word.front() != ';') {
            // Called only for its side effect: a word already present keeps its value, and an
            // absent one is added with an empty value, which DefineFrom reads as an order to
            // forget it.
            lineOf(word);
        }
    }
    return lines;
}

Failure KeywordRefusal(const RefusedKeyword& keyword) {
    return {FailureKind::KeywordNamesNoSite, {keyword.word, keyword.name}, {}};
}

} // namespace tilmora
