// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

namespace tilmora::testing_support {

// Sets an environment variable, or unsets it for an empty optional, until destroyed;
// programs started meanwhile inherit it.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const std::optional<std::string>& value);
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
    ~ScopedEnvironment();

private:
    static void Set(const char* name, const std::optional<std::string>& value);

    const char* name_;
    std::optional<std::string> saved_;
};

} // namespace tilmora::testing_support
