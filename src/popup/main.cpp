// The quick-search popup's own program. The main program starts it with the
// address to show, so the web engine never lives in the main program's process.

#include "ParentWatch.h"
#include "PopupArguments.h"
#include "PopupChannel.h"
#include "PopupWindow.h"
#include "Sandbox.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char** argv) {
    using namespace tilmora;
    TurnSandboxOffForRoot();
    QApplication app(argc, argv);
    const auto arguments = ParsePopupArguments(QCoreApplication::arguments());
    if (!arguments) {
        std::fputs("usage: tilmora-popup --parent-pid=PID ADDRESS\n", stderr);
        return 2;
    }
    if (!EndWithParent(arguments->parentPid)) {
        return 1;
    }
    PopupWindow window(arguments->address);
    PopupChannel channel(window);
    window.show();
    channel.ReportReady();
    return QApplication::exec();
}
