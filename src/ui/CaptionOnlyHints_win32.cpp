// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CaptionOnlyHints.h"

namespace tilmora {

void RequestCaptionOnly(QWidget& /*window*/) {
    // Nothing to add on Windows: Qt gives a dialog that has a title but no system menu a caption
    // without icon or buttons, and a window with an owner has no task-bar button.
}

} // namespace tilmora
