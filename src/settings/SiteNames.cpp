// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SiteNames.h"

#include <algorithm>

namespace tilmora {

namespace {

// Finds a site's key by comparing the given name with each site's key, saver key and caption. The
// first match in list order wins, and the quick-search site is tried only after the whole list.
bool IsNamed(const SearchSite& site, std::string_view name) {
    return SameSiteKey(name, site.key) || SameSiteKey(name, site.saverKey) || SameSiteKey(name, site.caption);
}

} // namespace

std::optional<std::string> SiteKeyByName(std::string_view name, const SiteList& sites) {
    const auto found =
        std::ranges::find_if(sites, [name](const SearchSite& site) { return IsNamed(site, name); });
    if (found != sites.end()) {
        return found->key;
    }
    if (IsNamed(QuickSearchSite(), name)) {
        return QuickSearchSite().key;
    }
    return std::nullopt;
}

} // namespace tilmora
