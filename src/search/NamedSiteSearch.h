// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "browser/UrlLauncher.h"
#include "search/HostTable.h"
#include "search/KeywordTable.h"
#include "search/SearchSelection.h"
#include "search/SearchUi.h"
#include "search/SiteKeys.h"

#include <string>

namespace tilmora {

// The keys of the ticked boxes: the list's sites in order, then the popup's.
SiteKeys TickedKeys(const SearchSelection& selection);

// What a search from outside the window searches: the sites named, if any, for the query as
// it is; else a keyword's sites for the rest of the query; else the ticked sites.
KeywordSearch ChooseSites(const std::string& query, const SiteKeys& named, const SearchSelection& selection,
                          const KeywordTable& keywords);

// The sites of `sites`, then the popup, whose keys are among `keys`: in the list's order,
// whatever order the keys come in. A key that the list no longer holds picks nothing.
SiteList PickSites(const SiteKeys& keys, const SiteList& sites);
bool PicksPopup(const SiteKeys& keys);

// Searches these sites of `sites` alone for `query`: a keyword's sites, the command line's
// or the desktop search's. The user has named the sites, so nothing asks about several of
// them and the ticks stay as they are. The checks and warnings are the Search command's.
void SearchNamedSites(const SiteKeys& keys, const std::string& query, const SiteList& sites, SearchUi& ui,
                      UrlLauncher& launcher, const HostTable& hosts);

} // namespace tilmora
