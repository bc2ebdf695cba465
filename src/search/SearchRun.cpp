#include "search/SearchRun.h"

#include "common/MessageAnswer.h"
#include "search/SearchAddress.h"
#include "search/SiteCatalogue.h"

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
    // Each box and the query are read only when the run reaches them: the
    // launcher lets pending events run, so the user may change either meanwhile; a NUL
    // pasted meanwhile stops the run at the first site that would get it, and a program
    // ended meanwhile opens nothing more.
    WholeWaitCount wholeWaits;
    // A copy: the list may change while the launcher lets events run.
    const SiteList sites = context.selection.Sites();
    for (const SearchSite& site : sites) {
        if (context.selection.BoxValue(site.boxName) != 1) {
            continue;
        }
        if (context.ui.Ending()) {
            return;
        }
        const std::string query = context.ui.QueryText();
        if (RefusesNul(query, context.ui)) {
            return;
        }
        context.launcher.LaunchUrl(ComposeSearchAddress(site, query, context.hosts), context.ui, wholeWaits);
    }
    if (context.selection.BoxValue(kChkPic) == 1 && !context.ui.Ending()) {
        const std::string query = context.ui.QueryText();
        if (!RefusesNul(query, context.ui)) {
            context.ui.OpenQuickSearchPopup(query);
        }
    }
}

} // namespace tilmora
