// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsKeyTable.h"

#include "search/SearchSelection.h"

#include <array>

namespace tilmora {

namespace {

// Lays out the persisted settings: SettingsKeyTable builds the full rows for a site list, and
// NonSiteKeys gives the loader keys that belong to no site. Both draw on these option rows, so a
// row added here reaches both. The row without a box must stay last, because loading the default
// file leaves out the final row.
constexpr auto kOptionRows = std::to_array<SettingsKey>({
    {"Don't Show Alert", "Don't Show Alert", kChkDontShow},
    {"Minimize While Searching", "Minimize While Searching", kChkMin},
    {"Show Save Confirm", "Show Save Confirm", ""},
});

} // namespace

std::span<const std::string_view> NonSiteKeys() {
    // Static, so the returned span stays valid. Slot 0 is the popup's, hence `row + 1` below.
    static const std::array<std::string_view, kOptionRows.size() + 1> keys = [] {
        std::array<std::string_view, kOptionRows.size() + 1> all{QuickSearchSite().key};
        for (std::size_t row = 0; row < kOptionRows.size(); ++row) {
            all[row + 1] = kOptionRows[row].loaderKey;
        }
        return all;
    }();
    return keys;
}

std::vector<SettingsKey> SettingsKeyTable(const SiteList& sites) {
    std::vector<SettingsKey> table;
    table.reserve(sites.size() + 1 + kOptionRows.size());
    for (const SearchSite& site : sites) {
        table.push_back({site.saverKey, site.key, site.boxName});
    }
    const SearchSite& popup = QuickSearchSite();
    table.push_back({popup.saverKey, popup.key, popup.boxName});
    table.insert(table.end(), kOptionRows.begin(), kOptionRows.end());
    return table;
}

} // namespace tilmora
