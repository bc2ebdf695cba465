// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "search/SiteCatalogue.h"

#include <optional>
#include <string>
#include <string_view>

namespace tilmora {

// The key of the site a user names, among the sites of `sites` and the quick-search popup:
// by its settings key ("Ebay Germany") or its box's caption ("ebay.de"), in any letter case.
// The one place that knows sites by name, for the command line and the keywords.
std::optional<std::string> SiteKeyByName(std::string_view name, const SiteList& sites);

} // namespace tilmora
