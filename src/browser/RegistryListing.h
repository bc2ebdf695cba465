// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "browser/Registry.h"
#include "browser/RegistryValueTable.h"

#include <string>

namespace tilmora {

// Lists the values of `subkey` under `rootKey`, or of `rootKey` itself when
// `subkey` is empty. Stops at the first value that cannot be read; a key that
// cannot be opened lists nothing. Closes what it opens, writes nothing.
RegistryValueTable ListRegistryValues(Registry& registry, RegistryKey rootKey, const std::string& subkey);

} // namespace tilmora
