// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/SystemBrowserLauncher.h"

namespace tilmora {

// Builds the default browser's launcher from a newly made system registry and process starter,
// passing readyWait through unchanged.
std::unique_ptr<UrlLauncher> MakeSystemBrowserLauncher(std::chrono::milliseconds readyWait) {
    return std::make_unique<DefaultBrowserLauncher>(MakeSystemRegistry(), MakeSystemProcessStarter(),
                                                    readyWait);
}

} // namespace tilmora
