#include "AboutBox.h"

#include "AboutPicture.h"
#include "CentreOnScreen.h"
#include "ProgramIcon.h"
#include "ProgramVersion.h"
#include "TwipLayout.h"

#include <QLabel>

namespace tilmora {

namespace {

QLabel* MakeLabel(const char* name, const char* text, QWidget* parent) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setObjectName(QString::fromUtf8(name));
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(8.25);
    label->setFont(font);
    return label;
}

} // namespace

AboutBox::AboutBox()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint)
    , picture_(new AboutPicture(this)) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About Tilmora"));
    setWindowIcon(ProgramIcon());
    setAttribute(Qt::WA_DeleteOnClose);

    TwipLayout layout(*this);
    layout.Place(picture_, 120, 240, 480, 480);
    layout.Place(MakeLabel("Label1", kAboutVersionCaption, this), 840, 240, 1815, 255);
    layout.Place(MakeLabel("Label2", "Copyright 2026 Ilse Marwood", this), 840, 480, 1815, 255);
    layout.Apply();
    resize(layout.Pixels(2685, 960));

    picture_->setFocus();
    CentreOnScreen(*this);
}

} // namespace tilmora
