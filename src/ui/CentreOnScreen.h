#pragma once

class QWidget;

namespace tilmora {

// Offset that centres a window along one axis, from the screen size minus the
// window size in twips: rounded half to even, then halved toward zero. No bound,
// so a window larger than the screen gets a negative offset.
int CentredOffset(float differenceTwips);

// Moves the window's outer top-left corner so that the window sits in the middle
// of the whole screen (task bars included). Run once when a window is created.
void CentreOnScreen(QWidget& window);

} // namespace tilmora
