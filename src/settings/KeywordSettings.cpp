// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/KeywordSettings.h"

#include "settings/SettingsProfile.h"
#include "settings/SiteNames.h"

#include <algorithm>

namespace tilmora {

namespace {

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
    std::vector<std::string> seen;
    for (const ProfileLine& line : *lines) {
        const std::string word(Trim(line.key));
        // A bare name is no keyword, and only the first line of a word counts, as for a value.
        if (!line.hasEquals || word.empty() || word.front() == ';' ||
            std::ranges::any_of(seen,
                                [&](const std::string& earlier) { return SameSiteKey(earlier, word); })) {
            continue;
        }
        seen.push_back(word);
        NamedKeys named = ReadSiteNames(Trim(line.value), sites);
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

Failure KeywordRefusal(const RefusedKeyword& keyword) {
    return {FailureKind::KeywordNamesNoSite, {keyword.word, keyword.name}, {}};
}

} // namespace tilmora
