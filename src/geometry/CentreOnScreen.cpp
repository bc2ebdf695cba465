// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/CentreOnScreen.h"

#include "geometry/FrameExtents.h"
#include "geometry/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>
#include <cstdint>

namespace tilmora {

namespace {

// The outer top-left corner that centres a window of this outer size on the screen.
QPoint CentredCorner(const QScreen& screen, QSize windowSize) {
    const double twipsPerPixel = TwipsPerPixel(screen);
    const QRect screenArea = screen.geometry();
    const auto offset = [twipsPerPixel](int screenPixels, int windowPixels) {
        const auto difference = static_cast<float>((screenPixels - windowPixels) * twipsPerPixel);
        return static_cast<int>(std::lround(CentredOffset(difference) / twipsPerPixel));
    };
    return screenArea.topLeft() + QPoint(offset(screenArea.width(), windowSize.width()),
                                         offset(screenArea.height(), windowSize.height()));
}

} // namespace

int CentredOffset(float differenceTwips) {
    // nearbyint follows the default rounding mode, which rounds a half to the even neighbour.
    const auto rounded = static_cast<std::int32_t>(std::nearbyint(differenceTwips));
    return rounded / 2;
}

void CentreOnScreen(QWidget& window) {
    const QScreen* screen = window.screen() != nullptr ? window.screen() : QGuiApplication::primaryScreen();
    // First from what Qt knows before the window is shown: the window with its menu bar, but
    // without the window manager's frame. A move before the native window exists places the
    // frame's corner, whatever the frame turns out to be.
    window.move(CentredCorner(*screen, window.frameGeometry().size()));
    // Then, where the window manager tells its frame in time, from the whole outer size. Qt
    // may not know that frame yet, so the window itself is placed inside it.
    if (const std::optional<QMargins> frame = LearnFrameExtents(window)) {
        const QPoint corner = CentredCorner(*screen, window.size().grownBy(*frame));
        window.setGeometry(QRect(corner + QPoint(frame->left(), frame->top()), window.size()));
    }
}

} // namespace tilmora
