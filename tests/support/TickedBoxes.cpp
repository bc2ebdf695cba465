// SPDX-License-Identifier: GPL-3.0-or-later
#include "TickedBoxes.h"

#include "BoxSites.h"
#include "search/SiteCatalogue.h"

namespace tilmora::testing_support {

// Asks the selection for the value of each of its sites' boxes, then the quick search box, then
// the two options, and keeps the names whose value is exactly 1. The result follows that order,
// not the order of ticking.
std::vector<std::string> TickedBoxes(const SearchSelection& selection) {
    std::vector<std::string> ticked;
    SiteList boxes = selection.Sites();
    boxes.push_back(QuickSearchSite());
    for (const SearchSite& row : boxes) {
        if (selection.BoxValue(row.boxName) == 1) {
            ticked.emplace_back(row.boxName);
        }
    }
    for (const std::string_view option : {kChkDontShow, kChkMin}) {
        if (selection.BoxValue(option) == 1) {
            ticked.emplace_back(option);
        }
    }
    return ticked;
}

} // namespace tilmora::testing_support
