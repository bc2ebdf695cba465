// The tables that list the site boxes, checked against each other: a site added to the
// catalogue but missing from one of them compiles, and would then never be saved, never
// be ticked by the defaults, or be saved under a key the shell tests do not know.

#include "DefaultIni.h"
#include "SaverKeys.h"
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
using testing_support::kSaverKeys;

// The boxes that are settings but no sites.
constexpr std::string_view kOptionBoxes[] = {"chkdontshow", "chkmin"};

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

TEST(SiteTables, EverySiteBoxHasOneSettingsRowOneSavedKeyAndOneDefaultLine) {
    const auto& table = SettingsKeyTable();
    const std::vector<std::string_view> defaults = DefaultIniKeys();
    for (std::size_t row = 0; row < kSiteRowCount; ++row) {
        const SearchSite& site = SiteCatalogue()[row];
        SCOPED_TRACE("site " + std::string(site.boxName) + " (" + std::string(site.caption) + ")");
        const std::ptrdiff_t settingsRows =
            std::ranges::count_if(table, [&site](const SettingsKey& key) { return key.box == site.boxName; });
        ASSERT_EQ(settingsRows, 1) << "settings rows naming the box";
        // Loads apply rows in table order, and the popup wins over the sites before it.
        ASSERT_EQ(table[row].box, site.boxName) << "the settings row lies at the box's catalogue place";
        EXPECT_EQ(CountNamed(kSaverKeys, table[row].saverKey), 1)
            << "saved keys named " << table[row].saverKey;
        EXPECT_EQ(CountNamed(defaults, table[row].loaderKey), 1)
            << "Default.ini lines for " << table[row].loaderKey;
    }
}

TEST(SiteTables, TheOtherTablesHoldNothingButTheSitesAndTheOptions) {
    const auto& table = SettingsKeyTable();
    for (const SettingsKey& key : table) {
        SCOPED_TRACE("settings row " + std::string(key.saverKey));
        const bool option =
            key.box.empty() || std::ranges::find(kOptionBoxes, key.box) != std::end(kOptionBoxes);
        EXPECT_TRUE(option || CatalogueIndex(key.box).has_value()) << "box " << key.box << " is no site";
        EXPECT_TRUE(SameName(key.saverKey, key.loaderKey)) << "the saver and the loaders name one key";
    }

    std::vector<std::string_view> saverColumn;
    for (const SettingsKey& key : table) {
        saverColumn.push_back(key.saverKey);
    }
    EXPECT_EQ(saverColumn, std::vector<std::string_view>(kSaverKeys.begin(), kSaverKeys.end()))
        << "tests/support/saver-keys.txt lists the saved keys in the order a save writes them";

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
