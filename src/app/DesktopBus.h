// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/CommandLine.h"
#include "browser/UrlLauncher.h"
#include "search/HostTable.h"
#include "search/SearchSelection.h"
#include "ui/MainWindow.h"
#include "ui/PopupOpener.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tilmora {

// The start's own tokens for raising a window (startup notification, Wayland activation),
// read before the display platform takes them from the environment, and handed to the
// running instance with the command line.
using StartupTokens = std::map<std::string, std::string>;
StartupTokens TakeStartupTokens();

// What became of a start's command line.
struct HandOver {
    enum class Outcome { NoInstance, Answered, NoAnswer } outcome;
    // For Answered: the status this start ends with, its reports printed on standard error.
    int status = 0;
};

// A running Tilmora on the session bus gets this start's command line (the window shown, a
// search run). NoInstance without a session bus or a running one; NoAnswer, which standard
// error tells, when the running one does not answer in time. A search (`searching`) is
// waited for until it ends; anything else must be answered at once.
HandOver HandOverToRunningInstance(const std::vector<std::string>& arguments, const StartupTokens& tokens,
                                   bool searching);

// What the desktop's bus reaches of this instance.
struct DesktopParts {
    MainWindow& window;
    SearchSelection& selection;
    UrlLauncher& launcher;
    const HostTable& hosts;
    PopupOpener& popupOpener;
    // Called at every request from the bus, so that an instance the bus started keeps running.
    std::function<void()> onRequest;
};

// This instance on the session bus, while it lives: the application's one name, the
// freedesktop application, the desktop searches' providers.
class DesktopServices {
public:
    virtual ~DesktopServices() = default;
};

enum class NameClaim { Owned, Taken, NoBus };

struct DesktopOffer {
    NameClaim claim;
    std::unique_ptr<DesktopServices> services;
};

DesktopOffer OfferDesktopServices(const DesktopParts& parts);

} // namespace tilmora
