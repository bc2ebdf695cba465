// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace tilmora {

// The keys of the sites to search (SearchSite::key, or the quick-search popup's). Keys, not
// places in the list: the list may change while they are kept, and a search takes the
// list's sites of these keys in the list's order.
using SiteKeys = std::vector<std::string>;

} // namespace tilmora
