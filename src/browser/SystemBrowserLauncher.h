// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "browser/DefaultBrowserLauncher.h"

#include <chrono>
#include <memory>

namespace tilmora {

// The launcher the program uses: the default browser's launcher over this system's registry
// and process start, which it owns.
std::unique_ptr<UrlLauncher> MakeSystemBrowserLauncher(std::chrono::milliseconds readyWait = kReadyWait);

} // namespace tilmora
