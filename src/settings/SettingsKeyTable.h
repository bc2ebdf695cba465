#pragma once

#include "search/SiteCatalogue.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace tilmora {

// The one section of both settings files: the application title.
inline constexpr std::string_view kSettingsSection = "Tilmora";

// One persisted setting. The saver and the loaders spell two keys in different letter
// case; both name the same key because names match without regard to case.
struct SettingsKey {
    std::string_view saverKey;
    std::string_view loaderKey;
    std::string_view box; // empty for showSaveConfirm, which has no box
};

// One row per site box, then chkdontshow, chkmin and showSaveConfirm.
inline constexpr std::size_t kSettingsKeyCount = kSiteRowCount + 3;
// The default file holds no showSaveConfirm, the last row.
inline constexpr std::size_t kDefaultSettingsKeyCount = kSettingsKeyCount - 1;

// The rows in the order every load and save walks them.
const std::array<SettingsKey, kSettingsKeyCount>& SettingsKeyTable();

} // namespace tilmora
