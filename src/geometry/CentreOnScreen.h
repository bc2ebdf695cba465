// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace tilmora {

// Offset that centres a window along one axis, from the screen size minus the
// window size in twips: rounded half to even, then halved toward zero. No bound,
// so a window larger than the screen gets a negative offset.
int CentredOffset(float differenceTwips);

// Moves the window's outer top-left corner so that the window sits in the middle
// of the whole screen (task bars included). The outer size counts the window
// manager's frame where the manager tells it in time (LearnFrameExtents), and
// otherwise the window with its menu bar alone. Run once when a window is created,
// before it is first shown, after whatever changes its frame.
void CentreOnScreen(QWidget& window);

} // namespace tilmora
