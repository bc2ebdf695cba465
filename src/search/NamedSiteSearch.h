#pragma once

#include "browser/UrlLauncher.h"
#include "search/HostTable.h"
#include "search/KeywordTable.h"
#include "search/SearchSelection.h"
#include "search/SearchUi.h"
#include "search/SiteRows.h"

#include <string>

namespace tilmora {

// The rows whose boxes are ticked.
SiteRows TickedRows(const SearchSelection& selection);

// What a search from outside the window searches: the sites named, if any, for the query as
// it is; else a keyword's sites for the rest of the query; else the ticked sites.
KeywordSearch ChooseSites(const std::string& query, const SiteRows& named, const SearchSelection& selection,
                          const KeywordTable& keywords);

// Searches these sites alone for `query`: a keyword's sites, the command line's or the
// desktop search's. The user has named the sites, so nothing asks about several of them and
// the ticks stay as they are. The checks and warnings are the Search command's.
void SearchNamedSites(const SiteRows& rows, const std::string& query, SearchUi& ui, UrlLauncher& launcher,
                      const HostTable& hosts);

} // namespace tilmora
