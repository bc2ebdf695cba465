#pragma once

#include "browser/UrlLauncher.h"

#include <functional>
#include <string>
#include <vector>

namespace tilmora::testing_support {

// A launcher that starts nothing: it keeps each address it is given, in order, and what the
// run's shared waits held then (each launch counts as one whole wait), and runs `onLaunch`
// at each, for a test that acts in the middle of a run.
class RecordingLauncher : public UrlLauncher {
public:
    void LaunchUrl(const std::string& address, LauncherUi& ui, WholeWaitCount& wholeWaits) override {
        addresses.push_back(address);
        wholeWaitsSeen.push_back(wholeWaits.count++);
        if (onLaunch) {
            onLaunch(address, ui);
        }
    }

    std::vector<std::string> addresses;
    std::vector<int> wholeWaitsSeen;
    std::function<void(const std::string& address, LauncherUi& ui)> onLaunch;
};

} // namespace tilmora::testing_support
