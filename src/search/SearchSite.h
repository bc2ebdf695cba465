// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace tilmora {

// One site of the list: what its box shows, the key its tick is saved under, and the
// address its search opens, with "%s" where the query goes (none: opened as it is).
struct SearchSite {
    std::string boxName;  // the check box's name, which identifies the site everywhere
    std::string caption;  // the box's text
    std::string key;      // its name in [Sites] and its tick's key in [Tilmora]
    std::string saverKey; // the tick's key as a save spells it: `key` but in letter case
    std::string address;
    // Twips of its box on the main window: the built-in sites' own, and for the user's
    // as wide as a column takes.
    int boxWidth = 1275;
    int boxHeight = 255;

    bool operator==(const SearchSite&) const = default;
};

} // namespace tilmora
