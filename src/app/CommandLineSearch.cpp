#include "app/CommandLineSearch.h"

#include "search/NamedSiteSearch.h"
#include "settings/SiteNames.h"
#include "ui/FailureText.h"
#include "ui/ReportingSearchUi.h"

#include <QCoreApplication>

namespace tilmora {

namespace {

constexpr int kUsageStatus = 2;

} // namespace

CommandLineSearchResult RunCommandLineSearch(const CommandLineChoice& choice,
                                             const CommandLineSearchParts& parts) {
    SiteRows named;
    for (const std::string& name : choice.sites) {
        const std::optional<std::size_t> row = SiteRowByName(name);
        if (!row) {
            return {kUsageStatus,
                    {QCoreApplication::translate("CommandLine", "tilmora: no search site is named '%1'")
                         .arg(QString::fromStdString(name))
                         .toStdString()}};
        }
        named.push_back(*row);
    }
    // An empty query, or a keyword with nothing after it.
    const KeywordSearch chosen = ChooseSites(choice.query, named, parts.selection, parts.keywords);
    if (chosen.query.empty()) {
        return {kUsageStatus, {FailureText({FailureKind::EmptyQuery, {}, {}}).toStdString()}};
    }
    ReportingSearchUi ui(parts.popupOpener, parts.hosts, parts.ending);
    SearchNamedSites(chosen.rows, chosen.query, ui, parts.launcher, parts.hosts);
    return {ui.Reports().empty() ? 0 : 1, ui.Reports()};
}

} // namespace tilmora
