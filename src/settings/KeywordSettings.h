// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Failure.h"
#include "search/KeywordTable.h"
#include "search/SiteCatalogue.h"
#include "settings/SettingsFiles.h"

#include <string>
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
// by SiteKeyByName, and holds their keys.
KeywordLoad LoadKeywords(const SettingsFiles& files, const SiteList& sites);

// The warning that tells of a refused keyword.
Failure KeywordRefusal(const RefusedKeyword& keyword);

} // namespace tilmora
