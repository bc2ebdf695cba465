// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/RegistryNumber.h"

namespace tilmora {

std::int32_t CopyRegistryNumber(const std::uint8_t* data) {
    // Byte by byte, so the order is little-endian on any processor.
    std::uint32_t number = 0;
    for (int byte = 4; byte-- > 0;) {
        number = (number << 8) | data[byte];
    }
    return static_cast<std::int32_t>(number);
}

} // namespace tilmora
