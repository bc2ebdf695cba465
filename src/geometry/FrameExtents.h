// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <optional>

class QWidget;

namespace tilmora {

// The frame (border and title bar) that the window manager will put round the window, in the
// window's own pixels, learnt before the window is first shown. None where it cannot be told in
// time: no window manager, no answer soon enough, or a compositor that places windows itself.
// Asking may make the window's native window.
std::optional<QMargins> LearnFrameExtents(QWidget& window);

} // namespace tilmora
