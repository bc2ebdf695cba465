// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ScopedEnvironment.h"
#include "TempFolder.h"

#include <filesystem>
#include <string>
#include <vector>

namespace tilmora::testing_support {

using Argv = std::vector<std::string>;

// A fresh record file for the stub browsers, named in this process's environment so
// that programs started from here inherit it; removed with its folder at the end.
class ArgvRecording {
public:
    ArgvRecording();

    // Every start's argv so far, in the order the starts wrote them.
    std::vector<Argv> Records() const;
    void Clear() const;

private:
    TempFolder folder_;
    std::filesystem::path file_;
    ScopedEnvironment variable_;
};

} // namespace tilmora::testing_support
