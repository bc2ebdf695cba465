// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/AboutPictureDrawing.h"

#include <QSvgRenderer>

namespace tilmora {

void DrawAboutPicture(QPainter& painter, const QRectF& area) {
    // Read when drawn, so that a box made only to measure its captions reads nothing.
    QSvgRenderer drawing(QStringLiteral(":/icons/tilmora-small.svg"));
    drawing.render(&painter, area);
}

} // namespace tilmora
