#pragma once

#include "search/SearchSite.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace tilmora {

// The one hand-kept count: a new web site adds one here and one row to the catalogue,
// whose size is checked against it when it is built.
inline constexpr std::size_t kWebSiteRowCount = 15;
inline constexpr std::size_t kPopupRow = kWebSiteRowCount; // zero-based index of `chkpic`, the last row
inline constexpr std::size_t kSiteRowCount = kWebSiteRowCount + 1;

using SiteCatalogueRows = std::array<SearchSite, kSiteRowCount>;

// The sixteen rows in their fixed order: fifteen web sites, then the popup.
const SiteCatalogueRows& SiteCatalogue();

// Zero-based catalogue index of the row whose box is `boxName`.
std::optional<std::size_t> CatalogueIndex(std::string_view boxName);

} // namespace tilmora
