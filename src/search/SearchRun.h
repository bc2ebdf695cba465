// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "browser/UrlLauncher.h"
#include "search/HostTable.h"
#include "search/SearchSelection.h"
#include "search/SearchUi.h"

namespace tilmora {

// What a search run works with: the one selection, the windows, the browser
// launcher and the hosts the addresses are made from.
struct SearchContext {
    SearchSelection& selection;
    SearchUi& ui;
    UrlLauncher& launcher;
    const HostTable& hosts;
};

// The Search command: checks the query and the selection, confirms several
// sites, minimises when asked, then runs the search.
void StartSearch(const SearchContext& context);

// Launches every ticked site's address in list order, then opens the popup when ticked.
void RunSearch(const SearchContext& context);

} // namespace tilmora
