// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/NamedSiteSearch.h"

#include "search/FixedQueryUi.h"
#include "search/SearchRun.h"

#include <algorithm>

namespace tilmora {

namespace {

// Decides which sites a search from outside the window covers, and runs it. ChooseSites yields
// site keys and query text; SearchNamedSites resolves such keys against a site list and hands
// temporary selections to RunSearch. The popup's key is handled apart from the list's sites
// throughout, which is why one search can take two runs.
bool HoldsKey(const SiteKeys& keys, std::string_view key) {
    return std::ranges::any_of(keys, [key](const std::string& held) { return SameSiteKey(held, key); });
}

} // namespace

SiteKeys TickedKeys(const SearchSelection& selection) {
    SiteKeys keys;
    for (const SearchSite& site : selection.Sites()) {
        if (selection.BoxValue(site.boxName) == 1) {
            keys.push_back(site.key);
        }
    }
    if (selection.BoxValue(kChkPic) == 1) {
        keys.push_back(QuickSearchSite().key);
    }
    return keys;
}

KeywordSearch ChooseSites(const std::string& query, const SiteKeys& named, const SearchSelection& selection,
                          const KeywordTable& keywords) {
    if (!named.empty()) {
        return {named, query};
    }
    // Reached only when no sites were named, so with named sites a query such as "bs 10179" is
    // searched whole, keyword included.
    if (std::optional<KeywordSearch> keyword = keywords.Match(query)) {
        return std::move(*keyword);
    }
    return {TickedKeys(selection), query};
}

SiteList PickSites(const SiteKeys& keys, const SiteList& sites) {
    SiteList picked;
    std::ranges::copy_if(sites, std::back_inserter(picked),
                         [&](const SearchSite& site) { return HoldsKey(keys, site.key); });
    return picked;
}

bool PicksPopup(const SiteKeys& keys) {
    return HoldsKey(keys, QuickSearchSite().key);
}

void SearchNamedSites(const SiteKeys& keys, const std::string& query, const SiteList& sites, SearchUi& ui,
                      UrlLauncher& launcher, const HostTable& hosts) {
    if (query.empty()) {
        ui.ShowWarning({FailureKind::EmptyQuery, {}, {}});
        return;
    }
    // RunSearch refuses a NUL too, but with both web sites and the popup picked it would warn
    // twice.
    if (query.find('\0') != std::string::npos) {
        ui.ShowWarning({FailureKind::QueryNotPassable, {}, {}});
        return;
    }
    SiteList picked = PickSites(keys, sites);
    const bool popup = PicksPopup(keys);
    // Also the outcome when keys were given but none of them is in the list any more.
    if (picked.empty() && !popup) {
        ui.ShowWarning({FailureKind::NoSiteSelected, {}, {}});
        return;
    }
    // A selection of its own, with no window watching it: ticking the popup clears the web
    // sites, so the web sites run first and the popup after them, as in every run.
    FixedQueryUi fixed(ui, query);
    if (!picked.empty()) {
        SearchSelection web;
        web.SetSites(std::move(picked));
        CheckAllSites(web);
        RunSearch({web, fixed, launcher, hosts});
    }
    if (popup) {
        SearchSelection alone;
        // With no sites RunSearch has no addresses to launch and goes straight on to the popup.
        alone.SetSites({});
        SetBoxValue(alone, kChkPic, 1);
        RunSearch({alone, fixed, launcher, hosts});
    }
}

} // namespace tilmora
