// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "search/SiteCatalogue.h"

#include <span>
#include <string_view>
#include <vector>

namespace tilmora {

// The section of the ticks and options in both settings files: the application title.
inline constexpr std::string_view kSettingsSection = "Tilmora";
// The section of the site list, one `Caption=address` line per site.
inline constexpr std::string_view kSitesSection = "Sites";

// One persisted setting. The saver and the loaders spell two keys in different letter
// case; both name the same key because names match without regard to case.
struct SettingsKey {
    std::string_view saverKey;
    std::string_view loaderKey;
    std::string_view box; // empty for showSaveConfirm, which has no box
};

// The rows in the order every load and save walks them: one per site of `sites` in its
// order, then the popup box, chkdontshow, chkmin and, last, showSaveConfirm, which the
// default file does not hold. The rows point into `sites`, which must outlive them.
std::vector<SettingsKey> SettingsKeyTable(const SiteList& sites);

// The keys of every row but the sites': no site may take one as its caption.
std::span<const std::string_view> NonSiteKeys();

} // namespace tilmora
