// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/SearchRun.h"

#include "common/MessageAnswer.h"
#include "search/SearchAddress.h"
#include "search/SiteCatalogue.h"

#include <string>
#include <vector>

namespace tilmora {

namespace {

// A NUL would cut the browser's argument short without a word, so a query holding one is
// refused with a warning instead.
bool RefusesNul(const std::string& query, SearchUi& ui) {
    if (query.find('\0') == std::string::npos) {
        return false;
    }
    ui.ShowWarning({FailureKind::QueryNotPassable, {}, {}});
    return true;
}

} // namespace

void StartSearch(const SearchContext& context) {
    const std::string query = context.ui.QueryText();
    if (query.empty()) {
        context.ui.ShowWarning({FailureKind::EmptyQuery, {}, {}});
        context.ui.FocusSearchBox();
        return;
    }
    if (RefusesNul(query, context.ui)) {
        return;
    }
    CountSelectedSites(context.selection);
    if (context.selection.siteCount < 1) {
        context.ui.ShowWarning({FailureKind::NoSiteSelected, {}, {}});
        return;
    }
    if (context.selection.siteCount > 1 && context.selection.BoxValue(kChkDontShow) == 0 &&
        context.ui.ConfirmMultiSite() != MessageAnswer::Yes) {
        return;
    }
    if (context.selection.BoxValue(kChkMin) == 1) {
        context.ui.MinimiseMainWindow();
    }
    RunSearch(context);
}

void RunSearch(const SearchContext& context) {
    // All addresses are made before the first start, so that a browser that takes a list gets
    // them in one. The launcher lets pending events run: a program ended meanwhile opens
    // nothing more, and the popup box and its query are read only after the launch.
    const std::string query = context.ui.QueryText();
    if (RefusesNul(query, context.ui)) {
        return;
    }
    std::vector<std::string> addresses;
    for (const SearchSite& site : context.selection.Sites()) {
        if (context.selection.BoxValue(site.boxName) == 1) {
            addresses.push_back(ComposeSearchAddress(site, query, context.hosts));
        }
    }
    if (!addresses.empty()) {
        context.launcher.LaunchUrls(addresses, context.ui);
    }
    if (context.selection.BoxValue(kChkPic) == 1 && !context.ui.Ending()) {
        const std::string popupQuery = context.ui.QueryText();
        if (!RefusesNul(popupQuery, context.ui)) {
            context.ui.OpenQuickSearchPopup(popupQuery);
        }
    }
}

} // namespace tilmora
