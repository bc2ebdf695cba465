// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "browser/Registry.h"

#include <map>
#include <optional>
#include <vector>

namespace tilmora {

struct StoredRegistryValue {
    std::string name;
    std::uint32_t type = kRegistryText;
    std::vector<std::uint8_t> data;
};

// A registry whose keys are read whole when they are opened; enumeration then
// hands out that copy with the buffer rules of RegEnumValueA.
class SnapshotRegistry : public Registry {
public:
    long OpenKey(RegistryKey root, const std::string& subkey, std::uint32_t options, std::uint32_t access,
                 RegistryKey& opened) override;
    long EnumValue(RegistryKey key, std::uint32_t index, char* name, std::uint32_t& nameLength,
                   std::uint32_t& type, std::uint8_t* data, std::uint32_t& dataLength) final;
    void CloseKey(RegistryKey key) override;

protected:
    // The values of a key in enumeration order, or nothing when the key does not exist.
    virtual std::optional<std::vector<StoredRegistryValue>> ReadKey(RegistryKey root,
                                                                    const std::string& subkey) = 0;

private:
    std::map<RegistryKey, std::vector<StoredRegistryValue>> open_;
    RegistryKey nextHandle_ = 1;
};

} // namespace tilmora
