// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace tilmora {

// Makes a modal dialog a question window: a title bar with its caption alone, no task-bar
// button, and never left minimised while it is shown. A window manager may minimise it anyway
// (by keyboard, say), and often its owner with it; the question would then leave the user no
// window to answer it in, so the dialog comes back at once. Run it in the dialog's constructor,
// before it is centred.
void MakeQuestionWindow(QWidget& dialog);

} // namespace tilmora
