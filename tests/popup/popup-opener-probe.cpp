// SPDX-License-Identifier: GPL-3.0-or-later
// Stands in for the main program in the test of its sudden end: opens the popup
// on the address given, prints "helper PID" once the window is up, and waits to be killed.

#include "popupclient/PopupProcess.h"
#include "popupprotocol/PopupProtocol.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fputs("usage: popup-opener-probe POPUP-PROGRAM ADDRESS\n", stderr);
        return 2;
    }
    tilmora::PopupProcess popup(argv[1], 1.0);
    popup.SetReportSink([&popup](const std::string& line) {
        if (line == tilmora::kReadyReport) {
            std::printf("helper %lld\n", static_cast<long long>(popup.HelperPid()));
            std::fflush(stdout);
        }
    });
    popup.OpenQuickSearchPopup(argv[2]);
    return QApplication::exec();
}
