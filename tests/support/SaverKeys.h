// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "search/SiteCatalogue.h"
#include "settings/SettingsKeyTable.h"

#include <string_view>
#include <vector>

namespace tilmora::testing_support {

// The keys a save of the built-in list writes, in the order it writes them; the shell
// tests read them from the file tilmora-saver-keys writes.
inline const std::vector<std::string_view> kSaverKeys = [] {
    std::vector<std::string_view> keys;
    for (const SettingsKey& key : SettingsKeyTable(BuiltInSites())) {
        keys.push_back(key.saverKey);
    }
    return keys;
}();

} // namespace tilmora::testing_support
