// SPDX-License-Identifier: GPL-3.0-or-later
#include "PopupTestEnvironment.h"

#include "TempFolder.h"
#include "TestApplication.h"
#include "XvfbServer.h"

#include <QByteArray>

namespace tilmora {

const QString& EnsurePopupTestEnvironment() {
    // Ends with the test program, and with it every window still on it.
    static testing_support::XvfbServer xvfb;
    static const bool ready = [] {
        qputenv("DISPLAY", xvfb.Display().toLatin1());
        qputenv("QT_QPA_PLATFORM", "xcb");
        // Xvfb has no graphics card to look for, and nothing may reach out on its own.
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
                "--disable-gpu --disable-background-networking --disable-component-update "
                "--disable-domain-reliability");
        static const testing_support::TempFolder home;
        for (const char* variable : {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"}) {
            qputenv(variable, QByteArray::fromStdString(home.path().string()));
        }
        EnsureTestApplication();
        return true;
    }();
    (void)ready;
    return xvfb.Display();
}

} // namespace tilmora
