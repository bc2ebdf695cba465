// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "search/SiteCatalogue.h"

#include <string_view>

namespace tilmora::testing_support {

// The built-in sites and then the popup: every site box a window with the built-in list shows.
const SiteList& BoxSites();

// The site of one of those boxes; the test fails where there is none.
const SearchSite& SiteOfBox(std::string_view box);

} // namespace tilmora::testing_support
