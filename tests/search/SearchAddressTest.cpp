// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/SearchAddress.h"

#include "BoxSites.h"

#include <gtest/gtest.h>
#include <string>

namespace tilmora {
namespace {

const SearchSite& Row(std::string_view box) {
    return testing_support::SiteOfBox(box);
}

TEST(ComposeSearchAddress, BuiltInAddresses) {
    const HostTable hosts;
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

TEST(ComposeSearchAddress, QueryKeepsItsBytesButForThoseThatBreakTheAddress) {
    HostTable hosts;
    hosts.Set("www.peeron.com", "127.0.0.1:8080");
    const struct {
        std::string query;
        std::string inAddress;
    } cases[] = {
        // Ordinary queries: byte for byte as typed; the browser encodes spaces and letters.
        {"", ""},
        {" ", " "},
        {"  x wing ", "  x wing "},
        {"Caf\xc3\xa9 \"x\" <b>?q=1/2", "Caf\xc3\xa9 \"x\" <b>?q=1/2"},
        {"Gr\xc3\xb6\xc3\x9f"
         "e 10179-1",
         "Gr\xc3\xb6\xc3\x9f"
         "e 10179-1"},
        // The characters that would split a parameter, end the query, read as a space or
        // start an escape.
        {"Gr\xc3\xb6\xc3\x9f"
         "e & #10179+1",
         "Gr\xc3\xb6\xc3\x9f"
         "e %26 %2310179%2B1"},
        {"A & B #1+2; 100%", "A %26 B %231%2B2%3B 100%25"},
        {"a%20b", "a%2520b"},
        // Control characters, which the browser would drop.
        {"6399\n10179", "6399%0A10179"},
        {std::string("\t\r\x1f\x7f\0", 5), "%09%0D%1F%7F%00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ComposeSearchAddress(Row("chkpeeron"), c.query, hosts),
                  "http://127.0.0.1:8080/cgi-bin/invcgis/psearch?query=" + c.inAddress)
            << c.query;
    }
    // The suffix follows the encoded query, and the popup's address is encoded alike.
    EXPECT_EQ(ComposeSearchAddress(Row("chkebay"), "a&b", hosts),
              "http://search.ebay.com/search/search.dll?query=a%26b&category2=18998");
    EXPECT_EQ(ComposeSearchAddress(Row("chkpic"), "#1", hosts),
              "http://www.lugnet.com/quickset/search.cgi?q=%231");
}

} // namespace
} // namespace tilmora
