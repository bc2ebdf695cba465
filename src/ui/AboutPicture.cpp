// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/AboutPicture.h"

#include "ui/AboutPictureDrawing.h"
#include "ui/HelpBoxes.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace tilmora {

AboutPicture::AboutPicture(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("Picture1"));
    setAccessibleName(QCoreApplication::translate("frmAbout", "Tilmora icon"));
    setFocusPolicy(Qt::StrongFocus);
}

void AboutPicture::keyPressEvent(QKeyEvent* event) {
    // Only the key itself counts, not the modifier state that comes with the event.
    if (event->key() == Qt::Key_Shift) {
        shiftHeld_ = true;
    }
    QWidget::keyPressEvent(event);
}

void AboutPicture::keyReleaseEvent(QKeyEvent* event) {
    // The release of any key clears the flag: Shift down, A down, A up leaves it false.
    shiftHeld_ = false;
    QWidget::keyReleaseEvent(event);
}

void AboutPicture::mouseDoubleClickEvent(QMouseEvent* event) {
    QWidget::mouseDoubleClickEvent(event);
    if (!shiftHeld_) {
        return;
    }
    ShowModalBox(this, EasterEggBox());
    // A Shift release that goes to the message box never arrives here, so the flag is cleared by
    // hand.
    shiftHeld_ = false;
}

void AboutPicture::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    DrawAboutPicture(painter, QRectF(rect()));
    if (hasFocus()) {
        // The focus as the style draws it round any control, over the picture's edge.
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

} // namespace tilmora
