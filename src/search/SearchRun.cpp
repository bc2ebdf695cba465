#include "search/SearchRun.h"

#include "common/MessageAnswer.h"
#include "search/SearchAddress.h"
#include "search/SiteCatalogue.h"

namespace tilmora {

void StartSearch(const SearchContext& context) {
    const std::string query = context.ui.QueryText();
    if (query.empty()) {
        context.ui.ShowWarning({FailureKind::EmptyQuery, {}, {}});
        context.ui.FocusSearchBox();
        return;
    }
    // A pasted NUL would cut the browser's argument short without a word.
    if (query.find('\0') != std::string::npos) {
        context.ui.ShowWarning({FailureKind::QueryNotPassable, {}, {}});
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
    // launcher lets pending events run, so the user may change either meanwhile.
    LaunchWaits waits;
    for (std::size_t row = 0; row < kWebSiteRowCount; ++row) {
        const SearchSite& site = SiteCatalogue()[row];
        if (context.selection.BoxValue(site.boxName) == 1) {
            context.launcher.LaunchUrl(ComposeSearchAddress(site, context.ui.QueryText(), context.hosts),
                                       context.ui, waits);
        }
    }
    if (context.selection.BoxValue(kChkPic) == 1) {
        context.ui.OpenQuickSearchPopup(context.ui.QueryText());
    }
}

} // namespace tilmora
