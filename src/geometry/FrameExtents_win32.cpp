// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/FrameExtents.h"

#include <QWidget>
#include <QWindow>

namespace tilmora {

std::optional<QMargins> LearnFrameExtents(QWidget& window) {
    // Windows draws the frame itself: once the native window exists, Qt has its size from the
    // window's style.
    window.winId();
    return window.windowHandle()->frameMargins();
}

} // namespace tilmora
