// SPDX-License-Identifier: GPL-3.0-or-later
#include "popup/PopupWindow.h"

#include "geometry/CentreOnScreen.h"
#include "geometry/TwipLayout.h"
#include "icon/ProgramIcon.h"

#include <QCoreApplication>
#include <QShortcut>
#include <QUrl>
#include <QWebEngineView>

namespace tilmora {

namespace {

// Title bar with the system menu and a close button only; the border stays sizable.
constexpr Qt::WindowFlags kPopupFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                        Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

} // namespace

PopupWindow::PopupWindow(std::string startingAddress, double layoutFactor)
    : QWidget(nullptr, kPopupFlags)
    , startingAddress_(std::move(startingAddress))
    , webBrowser1_(new QWebEngineView(this)) {
    setObjectName(QStringLiteral("frmPopup"));
    webBrowser1_->setObjectName(QStringLiteral("WebBrowser1"));
    setWindowTitle(QCoreApplication::translate("frmPopup", "Tilmora - Lugnet Set Popup"));
    webBrowser1_->setAccessibleName(QCoreApplication::translate("frmPopup", "Lugnet set quick search"));
    setWindowIcon(ProgramIcon());
    // No Qt layout: the browser keeps its place and size whatever the window's size.
    TwipLayout layout(*this);
    layout.Place(webBrowser1_, 0, 0, 3375, 4250);
    layout.Apply(layoutFactor);
    resize(layout.Pixels(3360, 4260));
    // Escape closes the popup, as the window manager's close keystroke does; the page gets
    // every other key.
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);
    CentreOnScreen(*this);
    webBrowser1_->load(QUrl(QString::fromStdString(startingAddress_)));
}

} // namespace tilmora
