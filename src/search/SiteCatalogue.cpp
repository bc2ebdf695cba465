/*
 * Holds the fixed table of sites and finds rows by box name. A row gives the host setting and the
 * address text before and after the query. Row order matters elsewhere: it is the slot order in
 * SearchSelection and the order in which RunSearch launches the ticked sites.
 */
#include "search/SiteCatalogue.h"

#include <algorithm>

namespace tilmora {

namespace {

// Shared by the four eBay rows, which differ in host and in the category of their suffix.
constexpr std::string_view kEbaySearch = "/search/search.dll?query=";

// to_array takes the size from the rows written here, so a forgotten row shows up in the size
// check; an array declared with the full size would quietly fill up with empty rows. For the query
// "castle" the "chkebay" row yields "/search/search.dll?query=castle&category2=18998" after the
// host.
constexpr auto kRows = std::to_array<SearchSite>({
    {"chkauctionbrick", "AuctionBrick", "auctionbrick",
     "/cgi-bin/auction/auction.pl?searchstring=", "&searchtype=keyword&action=search"},
    {"chkbiportal", "BI Portal", "biportal", "/instructions/common/search-action.cfm?search=", ""},
    {"chkbricklink", "Bricklink", "bricklink", "/search.asp?q=", ""},
    {"chkbricklinkcat", "BL Catalog", "bricklink", "/catalogList.asp?q=", ""},
    {"chkbrickset", "Brickset", "brickset", "/search.aspx?Query=", ""},
    // The catalogue has no Brickshelf search of its own; the gallery search is
    // what a user ticking this box expects to see.
    {"chkbrickshelf", "Brickshelf", "brickshelf", "/cgi-bin/search.cgi?q=", ""},
    {"chkebay", "ebay.com", "ebay", kEbaySearch, "&category2=18998"},
    {"chkebayau", "ebay.com.au", "ebayau", kEbaySearch, "&category2=1186"},
    {"chkebayde", "ebay.de", "ebayde", kEbaySearch, "&category1=13315"},
    {"chkebayfr", "ebay.fr", "ebayfr", kEbaySearch, "&category2=1186"},
    {"chklego", "lego.com", "lego", "/searchResults.asp?q=", ""},
    {"chklugnet", "Lugnet", "lugnetguide", "/set/?q=", ""},
    {"chklugnetnews", "Lugnet News", "lugnetnews", "/?q=", ""},
    {"chkmisbi", "MISBI", "misbi", "/N.asp?q=", ""},
    {"chkpeeron", "Peeron", "peeron", "/cgi-bin/invcgis/psearch?query=", ""},
    {"chkpic", "Lugnet Popup (QuickSearch)", "lugnet", "/quickset/search.cgi?q=", ""},
});
static_assert(kRows.size() == kSiteRowCount, "one catalogue row per site box: see kWebSiteRowCount");
// Loops over the web sites stop just before kPopupRow, so a site added below the popup would be
// left out of them and "chkpic" would be treated as a site.
static_assert(kRows[kPopupRow].boxName == "chkpic", "the popup row comes after every web site");

} // namespace

const SiteCatalogueRows& SiteCatalogue() {
    return kRows;
}

// Compares names exactly, case included. The options "chkmin" and "chkdontshow" have no row and
// give an empty result, upon which SlotOf goes on to test for them.
std::optional<std::size_t> CatalogueIndex(std::string_view boxName) {
    const auto it = std::find_if(kRows.begin(), kRows.end(),
                                 [boxName](const SearchSite& row) { return row.boxName == boxName; });
    if (it == kRows.end()) {
        return std::nullopt;
    }
    // The distance from the first row is the index: 0 for "chkauctionbrick", 15 for "chkpic".
    return static_cast<std::size_t>(it - kRows.begin());
}

} // namespace tilmora
