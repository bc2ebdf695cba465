// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/SnapshotRegistry.h"

#include <algorithm>

namespace tilmora {

namespace {

// Serves registry reads from stored copies. Opening a key fetches all its values through ReadKey
// and files them under a new handle, enumeration copies one value per call into the caller's
// buffers, and closing drops the copy. A key that was never opened is read afresh at each
// enumeration call.
long CopyOut(const StoredRegistryValue& value, char* name, std::uint32_t& nameLength, std::uint32_t& type,
             std::uint8_t* data, std::uint32_t& dataLength) {
    // The name needs room for its terminating null as well.
    if (value.name.size() >= nameLength || value.data.size() > dataLength) {
        // Nothing has been written yet, so both lengths still hold what the caller passed; a
        // three-letter name needs a nameLength of at least 4.
        return kRegistryMoreData;
    }
    std::copy(value.name.begin(), value.name.end(), name);
    name[value.name.size()] = '\0';
    // The length goes out without the null, so a caller reusing its buffers must set both lengths
    // again before the next call.
    nameLength = static_cast<std::uint32_t>(value.name.size());
    std::copy(value.data.begin(), value.data.end(), data);
    dataLength = static_cast<std::uint32_t>(value.data.size());
    type = value.type;
    return kRegistrySuccess;
}

} // namespace

long SnapshotRegistry::OpenKey(RegistryKey root, const std::string& subkey, std::uint32_t, std::uint32_t,
                               RegistryKey& opened) {
    auto values = ReadKey(root, subkey);
    if (!values) {
        return kRegistryNotFound;
    }
    opened = nextHandle_++;
    open_.emplace(opened, std::move(*values));
    return kRegistrySuccess;
}

long SnapshotRegistry::EnumValue(RegistryKey key, std::uint32_t index, char* name, std::uint32_t& nameLength,
                                 std::uint32_t& type, std::uint8_t* data, std::uint32_t& dataLength) {
    const auto it = open_.find(key);
    std::vector<StoredRegistryValue> rootValues;
    if (it == open_.end()) {
        // A key that was not opened is a root, listed as it stands now.
        rootValues = ReadKey(key, "").value_or(std::vector<StoredRegistryValue>{});
    }
    // Refers to the list without copying it; rootValues is declared outside the if so that it
    // outlives this use.
    const auto& values = it == open_.end() ? rootValues : it->second;
    if (index >= values.size()) {
        return kRegistryNoMoreItems;
    }
    return CopyOut(values[index], name, nameLength, type, data, dataLength);
}

void SnapshotRegistry::CloseKey(RegistryKey key) {
    // Erasing a key that was never opened, such as a root, does nothing.
    open_.erase(key);
}

} // namespace tilmora
