// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/BrowserProgram.h"
#include "browser/ProgramListPlace.h"

namespace tilmora {

// Gives the browser command's key as a fixed path, without reading the registry.
std::string UnreadableProgramListPlace() {
    return "HKEY_CLASSES_ROOT\\" + std::string(kBrowserCommandKey);
}

} // namespace tilmora
