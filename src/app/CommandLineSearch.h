// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/CommandLine.h"
#include "browser/UrlLauncher.h"
#include "search/HostTable.h"
#include "search/KeywordTable.h"
#include "search/SearchSelection.h"
#include "ui/PopupOpener.h"

#include <functional>
#include <string>
#include <vector>

namespace tilmora {

// What a search of the command line searches with.
struct CommandLineSearchParts {
    const SearchSelection& selection; // the ticks, when no --site is given
    const KeywordTable& keywords;
    UrlLauncher& launcher;
    const HostTable& hosts;
    PopupOpener& popupOpener;
    std::function<bool()> ending; // true once the program ends meanwhile
};

struct CommandLineSearchResult {
    // 0: every site handed over; 1: a failure; 2: wrong usage (an unknown site, no query).
    int status;
    // For standard error, one sentence a line.
    std::vector<std::string> reports;
};

// Runs `tilmora --search QUERY [--site NAME]...` with no question and no window.
CommandLineSearchResult RunCommandLineSearch(const CommandLineChoice& choice,
                                             const CommandLineSearchParts& parts);

} // namespace tilmora
