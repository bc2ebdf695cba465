// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScopedEnvironment.h"

#include <cstdlib>
#include <windows.h>

namespace tilmora::testing_support {

// The C runtime keeps its own copy for getenv; programs started with CreateProcess
// inherit the system's. Both are set, so that both see the same.
void ScopedEnvironment::Set(const char* name, const std::optional<std::string>& value) {
    _putenv_s(name, value ? value->c_str() : "");
    SetEnvironmentVariableA(name, value ? value->c_str() : nullptr);
}

} // namespace tilmora::testing_support
