// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "search/SearchSite.h"

#include <string_view>
#include <vector>

namespace tilmora {

// The sites in their order: the order every search, count, load and save walks them.
using SiteList = std::vector<SearchSite>;

// The list where the settings name none, made from one table in its fixed order.
const SiteList& BuiltInSites();

// The quick-search popup's box: always there, after the list and outside it.
const SearchSite& QuickSearchSite();

// Keys and captions match without regard to ASCII letter case, as the settings' keys do.
bool SameSiteKey(std::string_view a, std::string_view b);

// The built-in site whose key is `key` in any letter case, or null.
const SearchSite* FindBuiltInSite(std::string_view key);

} // namespace tilmora
