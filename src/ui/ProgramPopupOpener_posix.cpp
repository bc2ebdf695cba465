/*
 * Builds the popup opener around a PopupProcess, handing it the helper's path and the layout
 * factor.
 */
#include "ui/InstallPaths.h"
#include "ui/PopupProcess.h"
#include "ui/ProgramPopupOpener.h"

namespace tilmora {

std::unique_ptr<PopupOpener> MakeProgramPopupOpener(double layoutFactor) {
    return std::make_unique<PopupProcess>(PopupHelperPath(), layoutFactor);
}

} // namespace tilmora
