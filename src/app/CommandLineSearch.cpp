// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLineSearch.h"

#include "search/NamedSiteSearch.h"
#include "settings/SiteNames.h"
#include "ui/FailureText.h"
#include "ui/ReportingSearchUi.h"

#include <QCoreApplication>

namespace tilmora {

namespace {

// Turns a command line already read into one search and an exit status. The --site names become
// keys first, then ChooseSites settles the sites and the query, and the search reports to a
// ReportingSearchUi instead of a window. Wrong usage returns before the launcher is touched.
constexpr int kUsageStatus = 2;

} // namespace

CommandLineSearchResult RunCommandLineSearch(const CommandLineChoice& choice,
                                             const CommandLineSearchParts& parts) {
    SiteKeys named;
    for (const std::string& name : choice.sites) {
        std::optional<std::string> key = SiteKeyByName(name, parts.selection.Sites());
        if (!key) {
            // The first unknown name ends the run, so one misspelt name among good ones means that
            // nothing is searched.
            return {kUsageStatus,
                    {QCoreApplication::translate("CommandLine", "tilmora: no search site is named '%1'")
                         .arg(QString::fromStdString(name))
                         .toStdString()}};
        }
        named.push_back(std::move(*key));
    }
    // An empty query, or a keyword with nothing after it.
    const KeywordSearch chosen = ChooseSites(choice.query, named, parts.selection, parts.keywords);
    if (chosen.query.empty()) {
        return {kUsageStatus, {FailureText({FailureKind::EmptyQuery, {}, {}}).toStdString()}};
    }
    ReportingSearchUi ui(parts.popupOpener, parts.hosts, parts.ending);
    SearchNamedSites(chosen.keys, chosen.query, parts.selection.Sites(), ui, parts.launcher, parts.hosts);
    // The status follows from the reports alone: none gives 0, one or more give 1.
    return {ui.Reports().empty() ? 0 : 1, ui.Reports()};
}

} // namespace tilmora
