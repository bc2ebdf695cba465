// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScopedEnvironment.h"

#include <cstdlib>

namespace tilmora::testing_support {

// The 1 overwrites a value already present; an empty string leaves the variable set, an empty
// optional removes it.
void ScopedEnvironment::Set(const char* name, const std::optional<std::string>& value) {
    if (value) {
        ::setenv(name, value->c_str(), 1);
    } else {
        ::unsetenv(name);
    }
}

} // namespace tilmora::testing_support
