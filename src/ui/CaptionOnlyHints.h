// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace tilmora {

// Asks the window manager for a title bar with the window's caption alone (no menu, icon or
// buttons), for moving as the only thing the user may do with the frame, and for no task-bar
// button. The hints go on the native window while it is not shown: run it whenever Qt has made
// one, and again each time just before the window is shown, since a manager drops a window's
// state when it is hidden.
void RequestCaptionOnly(QWidget& window);

} // namespace tilmora
