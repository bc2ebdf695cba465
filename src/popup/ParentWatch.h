// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace tilmora {

// Asks the system to end this process as soon as its parent, `parent`, ends.
// False when the parent has already gone, in which case this process should end now.
bool EndWithParent(std::int64_t parent);

} // namespace tilmora
