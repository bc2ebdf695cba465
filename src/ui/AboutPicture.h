// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

namespace tilmora {

// `Picture1` of the About box: the program icon drawn from its scalable source
// over the whole control, focusable, with the hidden message for a double-click
// while Shift is held.
class AboutPicture : public QWidget {
public:
    explicit AboutPicture(QWidget* parent);

    bool ShiftHeld() const { return shiftHeld_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Shift went down while the picture had the focus, and since then no key has
    // come up and the message has not been shown.
    bool shiftHeld_ = false;
};

} // namespace tilmora
