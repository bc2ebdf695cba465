// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DesktopSearchText.h"

#include "search/NamedSiteSearch.h"
#include "search/SiteCatalogue.h"

#include <QCoreApplication>
#include <QStringList>

namespace tilmora {

// Words the one result a desktop search shows, without running the search. ChooseSites gets no
// named sites, so a keyword or the ticks decide, and the captions of the chosen sites go into the
// description. JoinTerms makes such a query out of separate words.
DesktopSearchText DescribeDesktopSearch(const std::string& query, const SearchSelection& selection,
                                        const KeywordTable& keywords) {
    const KeywordSearch chosen = ChooseSites(query, {}, selection, keywords);
    QStringList captions;
    for (const SearchSite& site : PickSites(chosen.keys, selection.Sites())) {
        captions.append(QString::fromStdString(site.caption));
    }
    if (PicksPopup(chosen.keys)) {
        captions.append(QString::fromStdString(QuickSearchSite().caption));
    }
    const QString shownQuery = QString::fromStdString(chosen.query);
    // Asked with the text as typed, while the title shows the query that ChooseSites returned.
    const bool byKeyword = keywords.Match(query).has_value();
    DesktopSearchText text;
    // Both values go in with one call, so a "%2" inside a caption stays as it is.
    text.title = byKeyword ? QCoreApplication::translate("DesktopSearch", "Search %1 for ‘%2’")
                                 .arg(captions.join(QStringLiteral(", ")), shownQuery)
                           : QCoreApplication::translate("DesktopSearch", "Search the ticked sites for ‘%1’")
                                 .arg(shownQuery);
    text.description = captions.isEmpty()
                           ? QCoreApplication::translate("DesktopSearch", "No search site is ticked.")
                           : captions.join(QStringLiteral(", "));
    return text;
}

// "star" and "wars" give "star wars"; an empty list gives an empty query.
std::string JoinTerms(const QStringList& terms) {
    return terms.join(QLatin1Char(' ')).toStdString();
}

} // namespace tilmora
