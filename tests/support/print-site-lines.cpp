// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the built-in sites as the settings file's [Sites] lists them, one `Key=address` a
// line in their order, into the file named by the one argument: the shell tests' list of them.
#include "search/SiteCatalogue.h"
#include "search/SiteLines.h"

#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: tilmora-site-lines FILE\n";
        return 2;
    }
    std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
    for (const tilmora::SearchSite& site : tilmora::BuiltInSites()) {
        const tilmora::SiteLine line = tilmora::LineOfSite(site);
        file << line.caption << '=' << line.address << '\n';
    }
    file.close();
    return file ? 0 : 1;
}
