// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/TwipLayout.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QStringList>
#include <QWidget>

namespace tilmora {

// Names of the window's controls whose caption does not fit their width (or,
// for a wrapping label, whose lines do not fit its height).
inline QStringList ClippedCaptions(const QWidget& window) {
    QStringList clipped;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        const auto* label = qobject_cast<const QLabel*>(control);
        const bool captioned = label != nullptr || qobject_cast<const QAbstractButton*>(control) != nullptr ||
                               qobject_cast<const QGroupBox*>(control) != nullptr;
        if (!captioned) {
            continue;
        }
        const bool fits = label != nullptr && label->wordWrap()
                              ? label->heightForWidth(label->width()) <= label->height()
                              : TwipLayout::CaptionWidth(*control) <= control->width();
        if (!fits) {
            clipped << control->objectName();
        }
    }
    return clipped;
}

} // namespace tilmora
