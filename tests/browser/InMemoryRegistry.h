// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "browser/SnapshotRegistry.h"

#include <map>
#include <set>
#include <utility>

namespace tilmora {

// A registry held in memory, with the buffer behaviour of the real calls, that
// counts the keys opened and closed and holds the handles still open.
class InMemoryRegistry : public SnapshotRegistry {
public:
    // `subkey` empty: the values of `root` itself.
    void SetKey(RegistryKey root, const std::string& subkey, std::vector<StoredRegistryValue> values);

    long OpenKey(RegistryKey root, const std::string& subkey, std::uint32_t options, std::uint32_t access,
                 RegistryKey& opened) override;
    void CloseKey(RegistryKey key) override;

    int opens = 0;
    int closes = 0;
    std::set<RegistryKey> openKeys;

protected:
    std::optional<std::vector<StoredRegistryValue>> ReadKey(RegistryKey root,
                                                            const std::string& subkey) override;

private:
    std::map<std::pair<RegistryKey, std::string>, std::vector<StoredRegistryValue>> keys_;
};

// A text value stored with its terminating null, as the registry keeps them.
StoredRegistryValue TextValue(std::string name, const std::string& text);

} // namespace tilmora
