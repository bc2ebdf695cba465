// SPDX-License-Identifier: GPL-3.0-or-later
#include "popup/PopupChannel.h"

#include "popup/PopupWindow.h"
#include "popupprotocol/PopupProtocol.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QWebEngineView>
#include <cstdio>

namespace tilmora {

// Turns the bytes handed to Receive into whole request lines, which Handle answers by showing the
// window or reporting its state. Reports, including the one after each finished load, leave
// through Report, which ends and flushes every line.
void PopupChannel::ReportReady() {
    Report(kReadyReport);
}

void PopupChannel::CountLoads() {
    QObject::connect(&window_.WebBrowser1(), &QWebEngineView::loadFinished, [this] {
        // The signal's success flag is not looked at, so failed loads count too.
        ++loads_;
        Report(kLoadedReport);
    });
}

void PopupChannel::Receive(const QByteArray& bytes) {
    pending_.append(bytes);
    // One read may bring several requests or part of one. With "a\nb" pending, "a" is handled and
    // "b" waits for its newline.
    for (qsizetype end = pending_.indexOf('\n'); end >= 0; end = pending_.indexOf('\n')) {
        Handle(pending_.left(end));
        pending_.remove(0, end + 1);
    }
}

void PopupChannel::Handle(const QByteArray& request) {
    if (request == kShowRequest) {
        // A window the user has minimised through the window manager comes back too.
        window_.setWindowState(window_.windowState() & ~Qt::WindowMinimized);
        window_.show();
        window_.raise();
        window_.activateWindow();
    } else if (request == kStateRequest) {
        Report(kStateReportPrefix + State());
    }
}

QByteArray PopupChannel::State() const {
    const QRect view = window_.WebBrowser1().geometry();
    // The window id goes as text because a JSON number may not hold a large integer exactly.
    const QJsonObject state{
        {"window", QString::number(window_.winId())},
        {"title", window_.windowTitle()},
        {"x", window_.x()},
        {"y", window_.y()},
        {"width", window_.width()},
        {"height", window_.height()},
        {"view", QJsonArray{view.x(), view.y(), view.width(), view.height()}},
        {"visible", window_.isVisible()},
        {"minimised", window_.isMinimized()},
        {"startingAddress", QString::fromStdString(window_.StartingAddress())},
        {"loads", loads_},
    };
    // Compact output has no line breaks, so the state stays one report line.
    return QJsonDocument(state).toJson(QJsonDocument::Compact);
}

void PopupChannel::Report(const QByteArray& line) {
    std::fwrite(line.constData(), 1, std::size_t(line.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

} // namespace tilmora
