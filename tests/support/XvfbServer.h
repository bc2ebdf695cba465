// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace tilmora::testing_support {

// A private X server of the test's own, so that tests can run side by side.
// Its screen is kScreenWidth x kScreenHeight pixels.
class XvfbServer {
public:
    static constexpr int kScreenWidth = 1280;
    static constexpr int kScreenHeight = 1024;

    XvfbServer();
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    // ":N", for DISPLAY.
    const QString& Display() const { return display_; }

private:
    QProcess xvfb_;
    QString display_;
};

// Asks the window to close as a window manager does for its close button, and returns
// once the X server has sent the request on.
void RequestWindowClose(const QString& display, unsigned long window);

// The two parts of the window's WM_CLASS property: instance name, class name.
QStringList WindowClass(const QString& display, unsigned long window);

} // namespace tilmora::testing_support
