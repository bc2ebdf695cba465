// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace tilmora {

// A key handle: one of the predefined roots, or a key opened by OpenKey.
using RegistryKey = std::uintptr_t;

inline constexpr RegistryKey kClassesRoot = 0x80000000;
inline constexpr std::uint32_t kKeyRead = 0x20019;

inline constexpr long kRegistrySuccess = 0;
inline constexpr long kRegistryNotFound = 2;
inline constexpr long kRegistryMoreData = 234;
inline constexpr long kRegistryNoMoreItems = 259;

inline constexpr std::uint32_t kRegistryText = 1;
inline constexpr std::uint32_t kRegistryNumber = 4;

// Read access to the system's registry, with the contract of the Win32 calls
// RegOpenKeyExA, RegEnumValueA and RegCloseKey.
class Registry {
public:
    virtual ~Registry() = default;
    // 0 and the opened key in `opened`, or an error code.
    virtual long OpenKey(RegistryKey root, const std::string& subkey, std::uint32_t options,
                         std::uint32_t access, RegistryKey& opened) = 0;
    // On entry the lengths give the room in `name` (characters) and `data`
    // (bytes); on success they hold what was stored, the name's terminating
    // null not counted. A value that does not fit answers kRegistryMoreData.
    virtual long EnumValue(RegistryKey key, std::uint32_t index, char* name, std::uint32_t& nameLength,
                           std::uint32_t& type, std::uint8_t* data, std::uint32_t& dataLength) = 0;
    virtual void CloseKey(RegistryKey key) = 0;
};

// This system's registry, or the view of it that stands in for it.
std::unique_ptr<Registry> MakeSystemRegistry();

} // namespace tilmora
