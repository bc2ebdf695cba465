// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/SiteLines.h"

#include "search/SearchAddress.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tilmora {
namespace {

// Captions that a site may not take. They are compared without regard to letter case, as "show
// save confirm" is refused too.
constexpr std::string_view kReserved[] = {"Lugnet Popup", "Show Save Confirm"};

// The accepted lines mark the limits: a template without %s passes, the scheme may be in capitals,
// and a ';' inside a caption is fine while one at its start is refused. Each refused line breaks a
// single rule, so the result does not hang on the order of the checks. A control character is
// refused in the caption as well as in the address.
TEST(SiteLines, EachLineIsTakenOrRefusedForItsOneProblem) {
    const struct {
        SiteLine line;
        // No value means that the line is accepted.
        std::optional<SiteProblem> problem;
    } cases[] = {
        {{"Brickset", "https://brickset.com/sets?query=%s"}, std::nullopt},
        {{"Rebrickable", "https://rebrickable.com/search/?q=%s"}, std::nullopt},
        {{"Front page", "http://www.peeron.com/"}, std::nullopt},
        {{"Letter case", "HTTPS://Example.org/?q=%s"}, std::nullopt},
        {{"Brick ; Link", "http://example.org/?a=%s&b=1;c"}, std::nullopt},
        {{"", "http://example.org/?q=%s"}, SiteProblem::EmptyCaption},
        {{"a[b", "http://example.org/?q=%s"}, SiteProblem::CaptionHasMark},
        {{"a]b", "http://example.org/?q=%s"}, SiteProblem::CaptionHasMark},
        {{"a=b", "http://example.org/?q=%s"}, SiteProblem::CaptionHasMark},
        {{";Note", "http://example.org/?q=%s"}, SiteProblem::CaptionComment},
        {{"Tab\there", "http://example.org/?q=%s"}, SiteProblem::ControlCharacter},
        {{"show save confirm", "http://example.org/?q=%s"}, SiteProblem::CaptionReserved},
        {{"Lugnet Popup", "http://example.org/?q=%s"}, SiteProblem::CaptionReserved},
        {{"EARLIER", "http://example.org/?q=%s"}, SiteProblem::CaptionTwice},
        {{"No address", "", false}, SiteProblem::NoAddress},
        {{"Empty address", ""}, SiteProblem::NoAddress},
        {{"Ftp", "ftp://example.org/?q=%s"}, SiteProblem::NoHttpScheme},
        {{"No scheme", "www.example.org/?q=%s"}, SiteProblem::NoHttpScheme},
        {{"Javascript", "javascript:alert(%s)"}, SiteProblem::NoHttpScheme},
        {{"No host", "http:///search?q=%s"}, SiteProblem::NoHost},
        {{"Two places", "http://example.org/?q=%s&r=%s"}, SiteProblem::TwoQueryPlaces},
        {{"Newline", "http://example.org/?q=%s\n"}, SiteProblem::ControlCharacter},
    };
    // Captions already taken by lines before this one. "EARLIER" clashes with it, so letter case
    // does not make a caption new.
    const std::vector<std::string> earlier{"Earlier"};
    for (const auto& c : cases) {
        EXPECT_EQ(CheckSiteLine(c.line, earlier, kReserved), c.problem)
            << c.line.caption << "=" << c.line.address;
    }
}

TEST(SiteLines, ReadKeepsTheOrderAndRefusesLineByLine) {
    const std::vector<SiteLine> lines{
        {"Rebrickable", "https://rebrickable.com/search/?q=%s"},
        {"Peeron", "https://www.peeron.com/cgi-bin/invcgis/psearch?query=%s"},
        {"rebrickable", "https://example.org/?q=%s"},
        {"Broken", "gopher://example.org/"},
        {"Bricklink Catalog", "http://www.bricklink.com/catalogList.asp?q=%s"},
    };
    const SiteListRead read = ReadSiteLines(lines, kReserved);
    // An ASSERT, because the lines below index into the list and must not run when it is too
    // short.
    ASSERT_EQ(read.sites.size(), 3u);
    EXPECT_EQ(read.sites[0].caption, "Rebrickable");
    // A user's site has its caption as its key.
    EXPECT_EQ(read.sites[0].key, "Rebrickable");
    // A built-in site's key brings its box and caption, with the line's address.
    EXPECT_EQ(read.sites[1].boxName, "chkpeeron");
    EXPECT_EQ(read.sites[1].caption, "Peeron");
    EXPECT_EQ(read.sites[1].address, "https://www.peeron.com/cgi-bin/invcgis/psearch?query=%s");
    EXPECT_EQ(read.sites[2].boxName, "chkbricklinkcat");
    // The line says "Bricklink", yet the key is "BrickLink Catalog": the line is matched without
    // regard to letter case, and the spelling comes from the built-in site.
    EXPECT_EQ(read.sites[2].saverKey, "BrickLink Catalog");
    ASSERT_EQ(read.refused.size(), 2u);
    // The refused line is kept as written, in lower case. It clashes with the first line, and the
    // lines after it are still read.
    EXPECT_EQ(read.refused[0].line.caption, "rebrickable");
    EXPECT_EQ(read.refused[0].problem, SiteProblem::CaptionTwice);
    EXPECT_EQ(read.refused[1].problem, SiteProblem::NoHttpScheme);
    // A user's box is never a built-in one, whatever its caption.
    EXPECT_NE(read.sites[0].boxName, FindBuiltInSite("Peeron")->boxName);
}

TEST(SiteLines, TheQueryGoesIntoAUsersTemplateEncodedAsIntoTheBuiltIns) {
    const SiteListRead read =
        ReadSiteLines(std::vector<SiteLine>{{"Brickset", "https://brickset.com/sets?query=%s&page=1"},
                                            {"Home", "https://a.org/x"}},
                      kReserved);
    ASSERT_EQ(read.sites.size(), 2u);
    HostTable hosts;
    // The query is encoded where %s stood, with '&' as %26, '#' as %23, '+' as %2B, ';' as %3B and
    // '%' as %25, while blanks stay. The template's own "&page=1" is not encoded, or it would stop
    // being a parameter of its own.
    EXPECT_EQ(ComposeSearchAddress(read.sites[0], "A & B #1+2; 100%", hosts),
              "https://brickset.com/sets?query=A %26 B %231%2B2%3B 100%25&page=1");
    // A template without a place for the query gives its address unchanged, and the query is not
    // used.
    EXPECT_EQ(ComposeSearchAddress(read.sites[1], "10179", hosts), "https://a.org/x");
    // The host table applies to users' sites too: host and port are replaced, while the https
    // scheme, the path and the parameters stay.
    hosts.Set("brickset.com", "127.0.0.1:8080");
    EXPECT_EQ(ComposeSearchAddress(read.sites[0], "10179", hosts),
              "https://127.0.0.1:8080/sets?query=10179&page=1");
}

} // namespace
} // namespace tilmora
