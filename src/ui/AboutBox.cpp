// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/AboutBox.h"

#include "generated/ProgramVersion.h"
#include "geometry/CentreOnScreen.h"
#include "geometry/TwipLayout.h"
#include "icon/ProgramIcon.h"
#include "ui/AboutPicture.h"

#include <QCoreApplication>
#include <QLabel>
#include <QShortcut>

namespace tilmora {

namespace {

// Builds the About window from a picture and two labels. PlaceControls makes and places them both
// for the constructor and for LeastLayoutFactor, so the least factor is measured on the same
// captions that are shown. The constructor places the controls before it applies the factor, and
// then takes the sizes of the picture and the window from the same layout.
constexpr int kPictureSide = 480;

QLabel* MakeLabel(const char* name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromUtf8(name));
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(8.25);
    label->setFont(font);
    return label;
}

} // namespace

AboutBox::AboutBox(double layoutFactor)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QCoreApplication::translate("frmAbout", "About Tilmora"));
    setWindowIcon(ProgramIcon());
    // Closing deletes the box, so it must be made with new, and a pointer kept to it dangles
    // afterwards.
    setAttribute(Qt::WA_DeleteOnClose);

    TwipLayout layout(*this);
    picture_ = PlaceControls(*this, layout);
    layout.Apply(layoutFactor);
    // Square whatever the rounding of its edges: the picture is exactly its size.
    picture_->resize(layout.Pixels(kPictureSide, kPictureSide));
    // Holds the labels, which end at 840 + 1815 = 2655 across and at 480 + 255 = 735 down.
    resize(layout.Pixels(2685, 960));

    // Escape closes the box, as the window manager's close keystroke does.
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);
    picture_->setFocus();
    // Comes after the resize, since the place depends on the window's size.
    CentreOnScreen(*this);
}

double AboutBox::LeastLayoutFactor() {
    return TwipLayout::LeastFactorOf(&PlaceControls);
}

AboutPicture* AboutBox::PlaceControls(QWidget& box, TwipLayout& layout) {
    auto* picture = new AboutPicture(&box);
    layout.Place(picture, 120, 240, kPictureSide, kPictureSide);
    layout.Place(
        MakeLabel(
            "Label1",
            QCoreApplication::translate("frmAbout", "Tilmora version %1").arg(QLatin1String(kVersionNumber)),
            &box),
        840, 240, 1815, 255);
    layout.Place(
        MakeLabel("Label2", QCoreApplication::translate("frmAbout", "© 2026 Tilmora developers"), &box), 840,
        480, 1815, 255);
    return picture;
}

} // namespace tilmora
