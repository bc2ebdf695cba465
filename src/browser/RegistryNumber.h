// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace tilmora {

// The 32-bit number held in the first four bytes of a value's data, in the
// registry's little-endian order; the same code on every platform.
std::int32_t CopyRegistryNumber(const std::uint8_t* data);

} // namespace tilmora
