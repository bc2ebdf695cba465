// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/SiteCatalogue.h"

#include <algorithm>
#include <array>

namespace tilmora {

namespace {

// One row per built-in site. `saverKey` is empty where a save spells the key as the
// loaders do.
struct BuiltInRow {
    std::string_view boxName;
    int boxWidth; // twips of the box on the main window
    int boxHeight;
    std::string_view caption;
    // Looked up without regard to letter case, and not always the caption: the box "BL Catalog"
    // has the key "Bricklink Catalog".
    std::string_view key;
    std::string_view saverKey;
    std::string_view address;
};

// Row order becomes list order, and with it the slot order of the ticks. Box names and keys must
// each stay unique, because lookups stop at the first match.
constexpr auto kRows = std::to_array<BuiltInRow>({
    {"chkauctionbrick", 1215, 240, "AuctionBrick", "AuctionBrick", "",
     "http://www.auctionbrick.com/cgi-bin/auction/"
     "auction.pl?searchstring=%s&searchtype=keyword&action=search"},
    {"chkbiportal", 1095, 255, "BI Portal", "BIPortal", "",
     "http://bi.lego.com/instructions/common/search-action.cfm?search=%s"},
    {"chkbricklink", 1215, 240, "Bricklink", "Bricklink", "BrickLink",
     "http://www.bricklink.com/search.asp?q=%s"},
    {"chkbricklinkcat", 1215, 255, "BL Catalog", "Bricklink Catalog", "BrickLink Catalog",
     "http://www.bricklink.com/catalogList.asp?q=%s"},
    {"chkbrickset", 1095, 240, "Brickset", "Brickset", "", "http://www.brickset.com/search.aspx?Query=%s"},
    // No Brickshelf search is fixed; the gallery search is what a user ticking this box
    // expects to see.
    {"chkbrickshelf", 1335, 255, "Brickshelf", "Brickshelf", "",
     "http://www.brickshelf.com/cgi-bin/search.cgi?q=%s"},
    {"chkebay", 1215, 240, "ebay.com", "Ebay", "",
     "http://search.ebay.com/search/search.dll?query=%s&category2=18998"},
    {"chkebayau", 1335, 255, "ebay.com.au", "Ebay Australia", "",
     "http://search.ebay.com.au/search/search.dll?query=%s&category2=1186"},
    {"chkebayde", 1215, 240, "ebay.de", "Ebay Germany", "",
     "http://search.ebay.de/search/search.dll?query=%s&category1=13315"},
    {"chkebayfr", 1335, 255, "ebay.fr", "Ebay France", "",
     "http://search.ebay.fr/search/search.dll?query=%s&category2=1186"},
    {"chklego", 1215, 240, "lego.com", "Lego", "", "http://search.lego.com/searchResults.asp?q=%s"},
    {"chklugnet", 1095, 240, "Lugnet", "Lugnet", "", "http://guide.lugnet.com/set/?q=%s"},
    {"chklugnetnews", 1275, 255, "Lugnet News", "Lugnet News", "", "http://news.lugnet.com/?q=%s"},
    {"chkmisbi", 1095, 255, "MISBI", "MISBI", "", "http://www.misbi.com/N.asp?q=%s"},
    {"chkpeeron", 1215, 240, "Peeron", "Peeron", "",
     "http://www.peeron.com/cgi-bin/invcgis/psearch?query=%s"},
});

// Kept out of kRows so that ticking or clearing all sites leaves it alone and FindBuiltInSite does
// not return it. The box name must equal kChkPic, by which the selection finds the popup's slot.
constexpr BuiltInRow kQuickSearchRow{"chkpic",
                                     2655,
                                     255,
                                     "Lugnet Popup (QuickSearch)",
                                     "Lugnet Popup",
                                     "",
                                     "http://www.lugnet.com/quickset/search.cgi?q=%s"};

SearchSite SiteOf(const BuiltInRow& row) {
    // The values follow the field order of SearchSite. The first five are all strings, so two
    // swapped ones would still compile.
    return {std::string(row.boxName),
            std::string(row.caption),
            std::string(row.key),
            std::string(row.saverKey.empty() ? row.key : row.saverKey),
            std::string(row.address),
            row.boxWidth,
            row.boxHeight};
}

// Independent of the locale: only A to Z change, and bytes of UTF-8 letters pass as they are.
char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

// Different lengths never match, and blanks count: "BIPortal" equals "biportal" but not "BI
// Portal".
bool SameSiteKey(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

const SiteList& BuiltInSites() {
    // Built once, on the first call, and kept until the program ends, so references and pointers
    // into it stay valid. Callers that need changes work on a copy.
    static const SiteList sites = [] {
        SiteList list;
        for (const BuiltInRow& row : kRows) {
            list.push_back(SiteOf(row));
        }
        return list;
    }();
    return sites;
}

const SearchSite& QuickSearchSite() {
    static const SearchSite site = SiteOf(kQuickSearchRow);
    return site;
}

// Compares keys, not captions: "bricklink catalog" finds its site, "BL Catalog" gives null. The
// result points into the shared list, so the caller must not free it.
const SearchSite* FindBuiltInSite(std::string_view key) {
    const SiteList& sites = BuiltInSites();
    const auto it =
        std::ranges::find_if(sites, [key](const SearchSite& site) { return SameSiteKey(site.key, key); });
    return it == sites.end() ? nullptr : &*it;
}

} // namespace tilmora
