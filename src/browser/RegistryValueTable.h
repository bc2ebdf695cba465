// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace tilmora {

// A value's data: text (type 1), a 32-bit number (type 4) or the raw bytes (any other type).
using RegistryData = std::variant<std::string, std::int32_t, std::vector<std::uint8_t>>;

struct RegistryValueRow {
    std::string name; // empty for the key's default value
    RegistryData data;

    bool operator==(const RegistryValueRow&) const = default;
};

// One row per value, in the order the registry enumerates them.
using RegistryValueTable = std::vector<RegistryValueRow>;

} // namespace tilmora
