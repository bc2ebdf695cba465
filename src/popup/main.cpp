// SPDX-License-Identifier: GPL-3.0-or-later
// The quick-search popup's own program. The main program starts it with the
// address to show, so the web engine never lives in the main program's process.

#include "generated/InstallLayout.h"
#include "language/UserLanguage.h"
#include "popup/ParentWatch.h"
#include "popup/PopupChannel.h"
#include "popup/PopupWindow.h"
#include "popup/Sandbox.h"
#include "popup/WebEngineLogging.h"
#include "popupprotocol/PopupArguments.h"

#include <QApplication>
#include <cstdio>

namespace {

// The main program's name, which its windows carry as both parts of WM_CLASS.
constexpr char kProgramName[] = "tilmora";

} // namespace

int main(int argc, char** argv) {
    using namespace tilmora;
    TurnSandboxOffForRoot();
    QuietWebEngineUnlessAsked();
    // The popup is a window of the program: Qt takes WM_CLASS from the resource
    // name and the application name, and the Wayland app id from the desktop
    // file name, so docks group it with the main window and show its icon.
    if (!qEnvironmentVariableIsSet("RESOURCE_NAME")) {
        qputenv("RESOURCE_NAME", kProgramName);
    }
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QString::fromLatin1(kProgramName));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kApplicationId));
    LoadUserLanguage(app, kDataFolderFromHelper);
    const auto arguments = ParsePopupArguments(QCoreApplication::arguments());
    if (!arguments) {
        std::fputs("usage: tilmora-popup --parent-pid=PID [--layout-factor=F] ADDRESS\n", stderr);
        return 2;
    }
    if (!EndWithParent(arguments->parentPid)) {
        return 1;
    }
    PopupWindow window(arguments->address, arguments->layoutFactor);
    PopupChannel channel(window);
    window.show();
    channel.ReportReady();
    return QApplication::exec();
}
