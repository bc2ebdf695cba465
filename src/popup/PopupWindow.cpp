#include "PopupWindow.h"

#include "TwipGeometry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QUrl>
#include <QWebEngineView>

namespace tilmora {

namespace {

constexpr int kClientWidth = 3360;
constexpr int kClientHeight = 4260;
constexpr int kBrowserWidth = 3375;
constexpr int kBrowserHeight = 4250;

// Title bar with the system menu and a close button only; the border stays sizable.
constexpr Qt::WindowFlags kPopupFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                        Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

} // namespace

PopupWindow::PopupWindow(std::string startingAddress)
    : QWidget(nullptr, kPopupFlags)
    , startingAddress_(std::move(startingAddress))
    , webBrowser1_(new QWebEngineView(this)) {
    setWindowTitle(QStringLiteral("Tilmora - Lugnet Set Popup"));
    resize(TwipsToPixels(kClientWidth), TwipsToPixels(kClientHeight));
    // No layout: the browser keeps its place and size whatever the window's size.
    webBrowser1_->setGeometry(0, 0, TwipsToPixels(kBrowserWidth), TwipsToPixels(kBrowserHeight));
    CentreOnScreen();
    webBrowser1_->load(QUrl(QString::fromStdString(startingAddress_)));
}

void PopupWindow::CentreOnScreen() {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QSize outer = frameGeometry().size();
    const int left = CentredOffset(PixelsToTwips(screen.width()), PixelsToTwips(outer.width()));
    const int top = CentredOffset(PixelsToTwips(screen.height()), PixelsToTwips(outer.height()));
    move(screen.x() + TwipsToPixels(left), screen.y() + TwipsToPixels(top));
}

} // namespace tilmora
