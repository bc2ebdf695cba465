// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/AboutPictureDrawing.h"

#include <QPixmap>

namespace tilmora {

void DrawAboutPicture(QPainter& painter, const QRectF& area) {
    // Read when drawn, so that a box made only to measure its captions reads nothing.
    const QPixmap icon(QStringLiteral(":/icons/tilmora-256.png"));
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(area, icon, QRectF(icon.rect()));
}

} // namespace tilmora
