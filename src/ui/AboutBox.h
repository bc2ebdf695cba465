// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QLabel;

namespace tilmora {

class AboutPicture;
class TwipLayout;

// `frmAbout`: the icon, the version line and the credit line. Has no owner, so
// it stays usable beside the main window; destroyed when the user closes it.
class AboutBox : public QWidget {
public:
    // Laid out at the program's common layout factor.
    explicit AboutBox(double layoutFactor);

    // The least layout factor at which the box's captions fit.
    static double LeastLayoutFactor();

    AboutPicture& Picture() const { return *picture_; }

private:
    static AboutPicture* PlaceControls(QWidget& box, TwipLayout& layout);

    AboutPicture* picture_;
};

} // namespace tilmora
