// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPainter>
#include <QRectF>

namespace tilmora {

// Draws the program icon of the About box over `area`: from its scalable source where Qt
// has its SVG module, else from the icon's largest pixels.
void DrawAboutPicture(QPainter& painter, const QRectF& area);

} // namespace tilmora
