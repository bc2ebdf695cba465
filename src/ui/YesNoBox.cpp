// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/YesNoBox.h"

#include "ui/QuestionWindow.h"

#include <QCloseEvent>
#include <QKeyEvent>

namespace tilmora {

// Turns away the dismissals that QMessageBox would act on: keyPressEvent swallows the cancel key,
// closeEvent ignores close requests, and setVisible takes the close button off again at each show.
// Ask then reads the answer from the clicked button once exec returns.
YesNoBox::YesNoBox(Icon icon, const QString& title, const QString& text, QWidget* parent)
    : QMessageBox(icon, title, text, Yes | No, parent,
                  Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setDefaultButton(Yes);
    MakeQuestionWindow(*this);
}

void YesNoBox::setVisible(bool visible) {
    // A message box turns its close button on whenever it is shown.
    if (visible) {
        setWindowFlag(Qt::WindowCloseButtonHint, false);
    }
    QMessageBox::setVisible(visible);
}

MessageAnswer YesNoBox::Ask() {
    exec();
    // Whatever is not the Yes button counts as No, also when exec returns with no button clicked.
    return clickedButton() == button(Yes) ? MessageAnswer::Yes : MessageAnswer::No;
}

void YesNoBox::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QMessageBox::keyPressEvent(event);
}

void YesNoBox::closeEvent(QCloseEvent* event) {
    event->ignore();
}

} // namespace tilmora
