// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Failure.h"
#include "search/KeywordTable.h"
#include "search/SiteCatalogue.h"
#include "settings/SettingsFiles.h"
#include "settings/SettingsProfile.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tilmora {

// The section of the keywords in both settings files: `word=Site,Site...`.
inline constexpr std::string_view kKeywordsSection = "Keywords";

// A keyword line that names something that is no site; the keyword is left out.
struct RefusedKeyword {
    std::string word;
    std::string name;
};

struct KeywordLoad {
    KeywordTable table;
    std::vector<RefusedKeyword> refused;
};

// The keywords of the default file, then those of the user's, which take the place of a
// default one of the same word. Each names sites of `sites` (the list in use) or the popup,
// by SiteKeyByName, and holds their keys. A word of the user's file with an empty value
// takes the default file's word away.
KeywordLoad LoadKeywords(const SettingsFiles& files, const SiteList& sites);

// The words of each site of `sites`, one list a site, as `table` gives them.
std::vector<std::vector<std::string>> KeywordsOfSites(const KeywordTable& table, const SiteList& sites);

// The words of a site as the user types them, separated by blanks or commas, each once;
// nothing where a word holds '=', '[' or ']' or starts with ';', which would break the file's
// lines, or where the text is commas alone.
std::optional<std::vector<std::string>> ReadKeywordWords(std::string_view text);

// The lines of the user's [Keywords] that give each site of `sites` the words of its place
// in `words`: each word once, `word=Site,Site` in the list's order, each site named by its
// [Sites] caption. The popup's words in `before` stay its own; a word of the default file
// that no site has any more gets an empty value, so that it no longer applies.
std::vector<ProfileLine> KeywordLines(std::span<const std::vector<std::string>> words, const SiteList& sites,
                                      const KeywordTable& before, const SettingsFiles& files);

// The warning that tells of a refused keyword.
Failure KeywordRefusal(const RefusedKeyword& keyword);

} // namespace tilmora
