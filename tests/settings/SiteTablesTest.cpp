// SPDX-License-Identifier: GPL-3.0-or-later
// The built-in list against the default settings file and the settings rows made from
// it: a site added to the table but missing from Default.ini compiles, and would then
// never be ticked by the defaults; an address without its host would go nowhere.

#include "DefaultIni.h"
#include "search/SearchAddress.h"
#include "search/SiteCatalogue.h"
#include "settings/SettingsKeyTable.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace tilmora {
namespace {

using testing_support::kDefaultIniText;

bool SameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// The key names of Default.ini, in file order.
std::vector<std::string_view> DefaultIniKeys() {
    std::vector<std::string_view> keys;
    std::string_view rest = kDefaultIniText;
    while (!rest.empty()) {
        const auto end = rest.find('\n');
        const std::string_view line = Trimmed(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        if (!line.empty() && line.front() != ';' && line.front() != '[') {
            keys.push_back(Trimmed(line.substr(0, line.find('='))));
        }
    }
    return keys;
}

template <typename Range> std::ptrdiff_t CountNamed(const Range& names, std::string_view name) {
    return std::ranges::count_if(names, [name](std::string_view each) { return SameName(each, name); });
}

TEST(SiteTables, EveryBoxOfTheBuiltInListHasOneSettingsRowAndOneDefaultLine) {
    const std::vector<SettingsKey> table = SettingsKeyTable(BuiltInSites());
    const std::vector<std::string_view> defaults = DefaultIniKeys();
    SiteList boxes = BuiltInSites();
    boxes.push_back(QuickSearchSite());
    ASSERT_GT(table.size(), boxes.size());
    for (std::size_t row = 0; row < boxes.size(); ++row) {
        const SearchSite& site = boxes[row];
        SCOPED_TRACE("site " + site.boxName + " (" + site.caption + ")");
        // Loads apply rows in table order, and the popup wins over the sites before it.
        ASSERT_EQ(table[row].box, site.boxName) << "the settings row lies at the box's place in the list";
        EXPECT_TRUE(SameName(table[row].saverKey, table[row].loaderKey))
            << "the saver and the loaders name one key";
        EXPECT_EQ(CountNamed(defaults, table[row].loaderKey), 1)
            << "Default.ini lines for " << table[row].loaderKey;
        EXPECT_FALSE(AddressHost(site.address).empty()) << "the address names its host: " << site.address;
        EXPECT_EQ(std::ranges::count_if(boxes,
                                        [&](const SearchSite& each) { return SameName(each.key, site.key); }),
                  1)
            << "sites keyed " << site.key;
    }
}

TEST(SiteTables, DefaultIniSetsNothingButTheBoxesTheDefaultLoadReads) {
    const std::vector<SettingsKey> table = SettingsKeyTable(BuiltInSites());
    for (const std::string_view key : DefaultIniKeys()) {
        const auto row = std::ranges::find_if(
            table, [key](const SettingsKey& each) { return SameName(each.loaderKey, key); });
        ASSERT_NE(row, table.end()) << "Default.ini line " << key << " is no setting";
        EXPECT_FALSE(row->box.empty())
            << "Default.ini sets " << key << ", which the default load never reads";
    }
}

} // namespace
} // namespace tilmora
