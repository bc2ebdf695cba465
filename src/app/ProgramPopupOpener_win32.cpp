// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ProgramPopupOpener.h"
#include "popupclient/PopupUnavailable.h"

namespace tilmora {

// The popup's web engine builds for Windows only with Microsoft's compilers, not MinGW.
std::unique_ptr<PopupOpener> MakeProgramPopupOpener(double /*layoutFactor*/) {
    return std::make_unique<PopupUnavailable>();
}

} // namespace tilmora
