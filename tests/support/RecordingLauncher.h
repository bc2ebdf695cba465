// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "browser/UrlLauncher.h"

#include <functional>
#include <string>
#include <vector>

namespace tilmora::testing_support {

// A launcher that starts nothing: it keeps every address it is given, in order, and runs
// `onLaunch` at each run, for a test that acts while the launch lets events run.
class RecordingLauncher : public UrlLauncher {
public:
    void LaunchUrls(const std::vector<std::string>& run, LauncherUi& ui) override {
        addresses.insert(addresses.end(), run.begin(), run.end());
        if (onLaunch) {
            onLaunch(run, ui);
        }
    }

    std::vector<std::string> addresses;
    std::function<void(const std::vector<std::string>& addresses, LauncherUi& ui)> onLaunch;
};

} // namespace tilmora::testing_support
