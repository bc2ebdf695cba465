#include "AboutPicture.h"

#include "HelpBoxes.h"
#include "ProgramIcon.h"

#include <QKeyEvent>

namespace tilmora {

AboutPicture::AboutPicture(QWidget* parent)
    : QLabel(parent) {
    setObjectName(QStringLiteral("Picture1"));
    setFocusPolicy(Qt::StrongFocus);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setPixmap(ProgramIcon().pixmap(32, 32));
}

void AboutPicture::keyPressEvent(QKeyEvent* event) {
    // Only the key itself counts, not the modifier state that comes with the event.
    if (event->key() == Qt::Key_Shift) {
        shiftHeld_ = true;
    }
    QLabel::keyPressEvent(event);
}

void AboutPicture::keyReleaseEvent(QKeyEvent* event) {
    shiftHeld_ = false;
    QLabel::keyReleaseEvent(event);
}

void AboutPicture::mouseDoubleClickEvent(QMouseEvent* event) {
    QLabel::mouseDoubleClickEvent(event);
    if (!shiftHeld_) {
        return;
    }
    ShowModalBox(this, EasterEggBox());
    shiftHeld_ = false;
}

} // namespace tilmora
