// SPDX-License-Identifier: GPL-3.0-or-later
// Windows has no session bus: every start is an instance of its own, as it always was.
#include "app/DesktopBus.h"

namespace tilmora {

StartupTokens TakeStartupTokens() {
    return {};
}

HandOver HandOverToRunningInstance(const std::vector<std::string>&, const StartupTokens&, bool) {
    return {HandOver::Outcome::NoInstance};
}

DesktopOffer OfferDesktopServices(const DesktopParts&) {
    return {NameClaim::NoBus, nullptr};
}

} // namespace tilmora
