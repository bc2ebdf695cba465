#include "settings/SiteNames.h"

#include "search/SiteCatalogue.h"
#include "settings/SettingsKeyTable.h"

#include <algorithm>

namespace tilmora {

namespace {

bool SameLetters(std::string_view a, std::string_view b) {
    const auto lower = [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    };
    return std::ranges::equal(a, b, [&](char x, char y) { return lower(x) == lower(y); });
}

} // namespace

std::optional<std::size_t> SiteRowByName(std::string_view name) {
    for (std::size_t row = 0; row < kSiteRowCount; ++row) {
        const SettingsKey& key = SettingsKeyTable()[row];
        if (SameLetters(name, key.saverKey) || SameLetters(name, key.loaderKey) ||
            SameLetters(name, SiteCatalogue()[row].caption)) {
            return row;
        }
    }
    return std::nullopt;
}

} // namespace tilmora
