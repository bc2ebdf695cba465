#include "search/SearchAddress.h"

#include "search/SiteCatalogue.h"

#include <gtest/gtest.h>

namespace tilmora {
namespace {

const SearchSite& Row(std::string_view box) {
    return SiteCatalogue()[*CatalogueIndex(box)];
}

TEST(SiteCatalogue, RowsInFixedOrderWithPopupLast) {
    const char* const expected[] = {"chkauctionbrick", "chkbiportal",   "chkbricklink", "chkbricklinkcat",
                                    "chkbrickset",     "chkbrickshelf", "chkebay",      "chkebayau",
                                    "chkebayde",       "chkebayfr",     "chklego",      "chklugnet",
                                    "chklugnetnews",   "chkmisbi",      "chkpeeron",    "chkpic"};
    ASSERT_EQ(SiteCatalogue().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(SiteCatalogue()[i].boxName, expected[i]);
    }
    EXPECT_EQ(Row("chkbricklink").host, Row("chkbricklinkcat").host);
}

TEST(ComposeSearchAddress, BuiltInAddresses) {
    const HostTable hosts = HostTable::BuiltIn();
    struct Case {
        const char* box;
        const char* address;
    };
    const Case cases[] = {
        {"chkauctionbrick", "http://www.auctionbrick.com/cgi-bin/auction/"
                            "auction.pl?searchstring=10179&searchtype=keyword&action=search"},
        {"chkbricklinkcat", "http://www.bricklink.com/catalogList.asp?q=10179"},
        {"chkbrickshelf", "http://www.brickshelf.com/cgi-bin/search.cgi?q=10179"},
        {"chkebay", "http://search.ebay.com/search/search.dll?query=10179&category2=18998"},
        {"chkebayde", "http://search.ebay.de/search/search.dll?query=10179&category1=13315"},
        {"chkebayfr", "http://search.ebay.fr/search/search.dll?query=10179&category2=1186"},
        {"chkpic", "http://www.lugnet.com/quickset/search.cgi?q=10179"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ComposeSearchAddress(Row(c.box), "10179", hosts), c.address);
    }
}

TEST(ComposeSearchAddress, QueryGoesInExactlyAsTyped) {
    HostTable hosts = HostTable::BuiltIn();
    hosts.Set("peeron", "127.0.0.1:8080");
    for (const char* query : {" ", "  x wing ", "a&b#c?d%20", "Caf\xc3\xa9 \"x\"", ""}) {
        EXPECT_EQ(ComposeSearchAddress(Row("chkpeeron"), query, hosts),
                  std::string("http://127.0.0.1:8080/cgi-bin/invcgis/psearch?query=") + query);
    }
}

} // namespace
} // namespace tilmora
