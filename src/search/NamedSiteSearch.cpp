#include "search/NamedSiteSearch.h"

#include "search/FixedQueryUi.h"
#include "search/SearchRun.h"

#include <algorithm>

namespace tilmora {

SiteRows TickedRows(const SearchSelection& selection) {
    SiteRows rows;
    for (std::size_t row = 0; row < kSiteRowCount; ++row) {
        if (selection.BoxValue(SiteCatalogue()[row].boxName) == 1) {
            rows.push_back(row);
        }
    }
    return rows;
}

KeywordSearch ChooseSites(const std::string& query, const SiteRows& named, const SearchSelection& selection,
                          const KeywordTable& keywords) {
    if (!named.empty()) {
        return {named, query};
    }
    if (std::optional<KeywordSearch> keyword = keywords.Match(query)) {
        return std::move(*keyword);
    }
    return {TickedRows(selection), query};
}

void SearchNamedSites(const SiteRows& rows, const std::string& query, SearchUi& ui, UrlLauncher& launcher,
                      const HostTable& hosts) {
    if (query.empty()) {
        ui.ShowWarning({FailureKind::EmptyQuery, {}, {}});
        return;
    }
    if (query.find('\0') != std::string::npos) {
        ui.ShowWarning({FailureKind::QueryNotPassable, {}, {}});
        return;
    }
    if (rows.empty()) {
        ui.ShowWarning({FailureKind::NoSiteSelected, {}, {}});
        return;
    }
    // A selection of its own, with no window watching it: ticking the popup clears the web
    // sites, so the web sites run first and the popup after them, as in every run.
    FixedQueryUi fixed(ui, query);
    SearchSelection web;
    for (const std::size_t row : rows) {
        if (row < kWebSiteRowCount) {
            SetBoxValue(web, SiteCatalogue()[row].boxName, 1);
        }
    }
    RunSearch({web, fixed, launcher, hosts});
    if (std::find(rows.begin(), rows.end(), kPopupRow) != rows.end()) {
        SearchSelection popup;
        SetBoxValue(popup, kChkPic, 1);
        RunSearch({popup, fixed, launcher, hosts});
    }
}

} // namespace tilmora
