// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScopedEnvironment.h"

#include <cstdlib>

namespace tilmora::testing_support {

// Copies the old value before Set replaces it, and the destructor passes it back; saved_ is left
// unassigned when the variable did not exist.
ScopedEnvironment::ScopedEnvironment(const char* name, const std::optional<std::string>& value)
    : name_(name) {
    if (const char* saved = std::getenv(name)) {
        saved_ = saved;
    }
    Set(name, value);
}

ScopedEnvironment::~ScopedEnvironment() {
    Set(name_, saved_);
}

} // namespace tilmora::testing_support
