// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/InstallPaths.h"
#include "app/ProgramPopupOpener.h"
#include "popupclient/PopupProcess.h"

namespace tilmora {

// Pairs the popup's helper program, found through its install path, with the layout factor the
// caller worked out.
std::unique_ptr<PopupOpener> MakeProgramPopupOpener(double layoutFactor) {
    return std::make_unique<PopupProcess>(PopupHelperPath(), layoutFactor);
}

} // namespace tilmora
