// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/Twips.h"

#include <QScreen>

namespace tilmora {

// A higher logical resolution gives fewer twips per pixel: 10 at 144.
double TwipsPerPixel(const QScreen& screen) {
    return kTwipsPerInch / screen.logicalDotsPerInch();
}

} // namespace tilmora
