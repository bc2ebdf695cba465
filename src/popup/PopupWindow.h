// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <string>

class QWebEngineView;

namespace tilmora {

// `frmPopup`: a sizable top-level window, owned by no other window, that shows
// one page in an embedded browser.
class PopupWindow : public QWidget {
public:
    // Lays the window out, centres it on the screen and sends the browser to
    // `startingAddress`; the page loads by itself once the window is shown.
    // Laid out at the layout factor of the main program's windows.
    PopupWindow(std::string startingAddress, double layoutFactor);

    const std::string& StartingAddress() const { return startingAddress_; }
    QWebEngineView& WebBrowser1() { return *webBrowser1_; }

private:
    std::string startingAddress_;
    QWebEngineView* webBrowser1_;
};

} // namespace tilmora
