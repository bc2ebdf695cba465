#pragma once

#include "search/SearchSite.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace tilmora {

inline constexpr std::size_t kSiteRowCount = 16;
inline constexpr std::size_t kWebSiteRowCount = 15;
inline constexpr std::size_t kPopupRow = 15; // zero-based index of `chkpic`

using SiteCatalogueRows = std::array<SearchSite, kSiteRowCount>;

// The sixteen rows in their fixed order: fifteen web sites, then the popup.
const SiteCatalogueRows& SiteCatalogue();

// Zero-based catalogue index of the row whose box is `boxName`.
std::optional<std::size_t> CatalogueIndex(std::string_view boxName);

} // namespace tilmora
