/*
 * Centres a window on its screen: the free space on each axis is turned from pixels into twips,
 * rounded and halved there, and turned back into pixels.
 */
#include "ui/CentreOnScreen.h"

#include "ui/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>
#include <cstdint>

namespace tilmora {

int CentredOffset(float differenceTwips) {
    // nearbyint follows the default rounding mode, which rounds a half to the even neighbour.
    const auto rounded = static_cast<std::int32_t>(std::nearbyint(differenceTwips));
    return rounded / 2;
}

void CentreOnScreen(QWidget& window) {
    const QScreen* screen = window.screen() != nullptr ? window.screen() : QGuiApplication::primaryScreen();
    const double twipsPerPixel = TwipsPerPixel(*screen);
    const QSize screenSize = screen->geometry().size();
    const QSize windowSize = window.frameGeometry().size();
    // At 15 twips a pixel, 101 free pixels are 1515 twips, halved to 757, which is 50.47 pixels
    // and rounds to 50.
    const auto offset = [twipsPerPixel](int screenPixels, int windowPixels) {
        const auto difference = static_cast<float>((screenPixels - windowPixels) * twipsPerPixel);
        return static_cast<int>(std::lround(CentredOffset(difference) / twipsPerPixel));
    };
    // With several screens the origin need not be 0, 0, so the offsets are added to it.
    const QPoint origin = screen->geometry().topLeft();
    window.move(origin.x() + offset(screenSize.width(), windowSize.width()),
                origin.y() + offset(screenSize.height(), windowSize.height()));
}

} // namespace tilmora
