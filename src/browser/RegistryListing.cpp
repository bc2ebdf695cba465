// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/RegistryListing.h"

#include "browser/RegistryNumber.h"

#include <array>

namespace tilmora {

namespace {

constexpr std::uint32_t kNameRoom = 260;
constexpr std::uint32_t kDataRoom = 4096;
constexpr std::uint32_t kLastIndex = 999'999;
constexpr std::size_t kFirstRoom = 101;
constexpr std::size_t kGrowth = 100;

RegistryData DataCell(std::uint32_t type, const std::array<std::uint8_t, kDataRoom>& data,
                      std::uint32_t length) {
    if (type == kRegistryText) {
        // The stored length counts the terminating null; a value stored
        // without one loses its last character, and an empty one stays empty.
        const std::size_t characters = length == 0 ? 0 : length - 1;
        return std::string(reinterpret_cast<const char*>(data.data()), characters);
    }
    if (type == kRegistryNumber) {
        // Missing high bytes read as zero: the buffer starts all zero.
        return CopyRegistryNumber(data.data());
    }
    return std::vector<std::uint8_t>(data.begin(), data.begin() + length);
}

RegistryValueTable ListOpenKey(Registry& registry, RegistryKey key) {
    RegistryValueTable table(kFirstRoom);
    std::uint32_t index = 0;
    for (; index <= kLastIndex; ++index) {
        if (index >= table.size()) {
            table.resize(index + kGrowth);
        }
        // Fresh buffers for every call: nothing of the previous value shows through.
        std::array<char, kNameRoom> name;
        name.fill(' ');
        std::uint32_t nameLength = kNameRoom;
        std::array<std::uint8_t, kDataRoom> data{};
        std::uint32_t dataLength = kDataRoom;
        std::uint32_t type = 0;
        if (registry.EnumValue(key, index, name.data(), nameLength, type, data.data(), dataLength) !=
            kRegistrySuccess) {
            break;
        }
        table[index] = {std::string(name.data(), nameLength), DataCell(type, data, dataLength)};
    }
    table.resize(index);
    return table;
}

} // namespace

RegistryValueTable ListRegistryValues(Registry& registry, RegistryKey rootKey, const std::string& subkey) {
    if (subkey.empty()) {
        return ListOpenKey(registry, rootKey);
    }
    RegistryKey key = 0;
    if (registry.OpenKey(rootKey, subkey, 0, kKeyRead, key) != kRegistrySuccess) {
        return {};
    }
    RegistryValueTable table = ListOpenKey(registry, key);
    registry.CloseKey(key);
    return table;
}

} // namespace tilmora
