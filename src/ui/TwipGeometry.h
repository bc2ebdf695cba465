#pragma once

#include <cmath>

namespace tilmora {

// Window layouts are given in twips; at the standard 96 dots per inch one
// device-independent pixel is 15 twips, and every window uses that one scale.
inline constexpr int kTwipsPerPixel = 15;

inline int TwipsToPixels(int twips) {
    return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel));
}

inline float PixelsToTwips(int pixels) {
    return static_cast<float>(pixels * kTwipsPerPixel);
}

// Offset that centres a window along one axis of the screen, in twips: the
// difference rounded half to even, then halved toward zero. A window larger
// than the screen gets a negative offset.
inline int CentredOffset(float screenTwips, float windowTwips) {
    return static_cast<int>(std::nearbyint(screenTwips - windowTwips)) / 2;
}

} // namespace tilmora
