// SPDX-License-Identifier: GPL-3.0-or-later
#include "icon/ProgramIcon.h"

#include <QImageReader>
#include <QPixmap>

namespace tilmora {

namespace {

QPixmap ReadPng(const QString& path) {
    // With the format named and no guessing, Qt reads with its own PNG decoder
    // instead of first loading every image plugin, which would slow the start.
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

} // namespace

QIcon ProgramIcon() {
    QIcon icon;
    icon.addPixmap(ReadPng(QStringLiteral(":/icons/tilmora-16.png")));
    icon.addPixmap(ReadPng(QStringLiteral(":/icons/tilmora-32.png")));
    return icon;
}

} // namespace tilmora
