// SPDX-License-Identifier: GPL-3.0-or-later
#include "InMemoryRegistry.h"

#include <gtest/gtest.h>

namespace tilmora {

// Serves registry reads from a map keyed by root and subkey, which SetKey fills, replacing any
// earlier values; the open and close overrides keep their tallies around the inherited calls.
void InMemoryRegistry::SetKey(RegistryKey root, const std::string& subkey,
                              std::vector<StoredRegistryValue> values) {
    keys_[{root, subkey}] = std::move(values);
}

long InMemoryRegistry::OpenKey(RegistryKey root, const std::string& subkey, std::uint32_t options,
                               std::uint32_t access, RegistryKey& opened) {
    EXPECT_EQ(options, 0u);
    EXPECT_EQ(access, kKeyRead);
    // Counted before the outcome is known, so a failed open raises this too but adds no handle.
    ++opens;
    const long status = SnapshotRegistry::OpenKey(root, subkey, options, access, opened);
    if (status == kRegistrySuccess) {
        openKeys.insert(opened);
    }
    return status;
}

void InMemoryRegistry::CloseKey(RegistryKey key) {
    ++closes;
    // Erasing an absent handle does nothing, so a repeated close shows only in the count.
    openKeys.erase(key);
    SnapshotRegistry::CloseKey(key);
}

std::optional<std::vector<StoredRegistryValue>> InMemoryRegistry::ReadKey(RegistryKey root,
                                                                          const std::string& subkey) {
    const auto it = keys_.find({root, subkey});
    // A key set with no values is still found and gives an empty list, not nullopt.
    if (it == keys_.end()) {
        return std::nullopt;
    }
    return it->second;
}

StoredRegistryValue TextValue(std::string name, const std::string& text) {
    std::vector<std::uint8_t> data(text.begin(), text.end());
    // The null counts in the data size: "ab" is stored as three bytes, empty text as one.
    data.push_back(0);
    return {std::move(name), kRegistryText, std::move(data)};
}

} // namespace tilmora
