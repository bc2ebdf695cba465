// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoxSites.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>

namespace tilmora::testing_support {

// Builds the list once, on first use, and hands out references into it, so a site from SiteOfBox
// stays valid until the program exits; an unknown box name prints a message and aborts the whole
// process.
const SiteList& BoxSites() {
    static const SiteList sites = [] {
        SiteList all = BuiltInSites();
        all.push_back(QuickSearchSite());
        return all;
    }();
    return sites;
}

const SearchSite& SiteOfBox(std::string_view box) {
    const auto it =
        std::ranges::find_if(BoxSites(), [box](const SearchSite& site) { return site.boxName == box; });
    if (it == BoxSites().end()) {
        std::cerr << "no site box " << box << "\n";
        std::abort();
    }
    return *it;
}

} // namespace tilmora::testing_support
