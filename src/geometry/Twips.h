// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QScreen;

namespace tilmora {

inline constexpr double kTwipsPerInch = 1440.0;

// Twips in one device-independent pixel of the screen (15 at 96 dots per inch).
double TwipsPerPixel(const QScreen& screen);

} // namespace tilmora
