// SPDX-License-Identifier: GPL-3.0-or-later
// Times the quick-search popup from the search (the main program's call that opens
// it) to its page loaded from a local server, and a bare web view program from its
// start to the same page, in alternating rounds. Prints the two medians in seconds.
// Usage: tilmora-popup-bench POPUP-PROGRAM BARE-WEBVIEW ROUNDS

#include "QuickSearchServer.h"
#include "popupclient/PopupProcess.h"
#include "search/SearchAddress.h"
#include "search/SiteCatalogue.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using namespace tilmora;

constexpr int kWaitMilliseconds = 60000;

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Each round asks for another query, so that neither side finds the page in a cache.
std::string Address(const HostTable& hosts, const std::string& query) {
    return ComposeSearchAddress(QuickSearchSite(), query, hosts);
}

double TimePopup(const std::string& program, const std::string& address) {
    PopupProcess popup(program, 1.0);
    bool loaded = false;
    popup.SetReportSink([&loaded](const std::string& line) { loaded = loaded || line == "loaded"; });
    QElapsedTimer timer;
    timer.start();
    popup.OpenQuickSearchPopup(address);
    if (!QTest::qWaitFor([&] { return loaded; }, kWaitMilliseconds)) {
        throw std::runtime_error("the popup did not load its page");
    }
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

double TimeBareView(const QString& program, const std::string& address) {
    QProcess bare;
    bare.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    timer.start();
    // The popup's size: 3360 x 4260 twips.
    bare.start(program, {QString::fromStdString(address), QStringLiteral("224"), QStringLiteral("284")});
    bool loaded = false;
    (void)QTest::qWaitFor(
        [&] {
            loaded = bare.canReadLine() && bare.readLine() == "loaded\n";
            return loaded || bare.state() == QProcess::NotRunning;
        },
        kWaitMilliseconds);
    const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    bare.kill();
    bare.waitForFinished();
    if (!loaded) {
        throw std::runtime_error("the bare view did not load its page");
    }
    return seconds;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 4) {
        std::fputs("usage: tilmora-popup-bench POPUP-PROGRAM BARE-WEBVIEW ROUNDS\n", stderr);
        return 2;
    }
    QuickSearchServer server;
    HostTable hosts;
    hosts.Set("www.lugnet.com", server.Host());
    const int rounds = QString::fromLocal8Bit(argv[3]).toInt();
    std::vector<double> popup;
    std::vector<double> bare;
    try {
        for (int round = 0; round < rounds; ++round) {
            popup.push_back(TimePopup(argv[1], Address(hosts, "popup " + std::to_string(round))));
            bare.push_back(TimeBareView(QString::fromLocal8Bit(argv[2]),
                                        Address(hosts, "bare " + std::to_string(round))));
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    std::printf("%.4f %.4f\n", Median(popup), Median(bare));
    return 0;
}
