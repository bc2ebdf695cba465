// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/MessageAnswer.h"

#include <QMessageBox>

namespace tilmora {

// A message box that only Yes or No answers: it has no close button, and
// Escape and close requests leave it open, since no answer is meant as either.
class YesNoBox : public QMessageBox {
public:
    YesNoBox(Icon icon, const QString& title, const QString& text, QWidget* parent);

    // Shows the box modally, Yes as the default button; the answer of the button pressed.
    MessageAnswer Ask();

    void setVisible(bool visible) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};

} // namespace tilmora
