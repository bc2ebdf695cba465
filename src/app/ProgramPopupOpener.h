// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/PopupOpener.h"

#include <memory>

namespace tilmora {

// The program's quick-search popup on this platform, laid out at `layoutFactor`: its helper
// program where it is built, else a box that says it is not part of this build.
std::unique_ptr<PopupOpener> MakeProgramPopupOpener(double layoutFactor);

} // namespace tilmora
