// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "search/KeywordTable.h"
#include "search/SearchSelection.h"

#include <QString>
#include <string>

namespace tilmora {

// The one result the desktop's searches show for what the user typed.
struct DesktopSearchText {
    QString title;       // "Search the ticked sites for ‘10179’"
    QString description; // the sites it searches, by their captions
};

DesktopSearchText DescribeDesktopSearch(const std::string& query, const SearchSelection& selection,
                                        const KeywordTable& keywords);

// The words the desktop hands over, as one query.
std::string JoinTerms(const QStringList& terms);

} // namespace tilmora
