// SPDX-License-Identifier: GPL-3.0-or-later
#include "browserwait/BrowserWait.h"

#include <QEventLoop>
#include <QTimer>
#include <QWinEventNotifier>
#include <windows.h>

namespace tilmora {

bool WaitForBrowser(const ProcessStart& started, std::chrono::milliseconds cap) {
    constexpr int kAnswered = 1;
    constexpr std::chrono::milliseconds kInputIdlePoll{100};
    const auto handle = reinterpret_cast<HANDLE>(started.process.Get());
    QEventLoop loop;
    // A process handle is signalled when its process ends (a forwarder has handed over).
    QWinEventNotifier ended(handle);
    QObject::connect(&ended, &QWinEventNotifier::activated, &loop, [&loop] { loop.exit(kAnswered); });
    // A browser that keeps running waits for input on its first window: the system's own sign
    // that it is ready, which Windows gives only by asking.
    QTimer inputIdle;
    inputIdle.setTimerType(Qt::PreciseTimer);
    QObject::connect(&inputIdle, &QTimer::timeout, &loop, [&loop, handle] {
        if (::WaitForInputIdle(handle, 0) == 0) {
            loop.exit(kAnswered);
        }
    });
    inputIdle.start(kInputIdlePoll);
    // A coarse timer may fire up to a twentieth early.
    QTimer bound;
    bound.setTimerType(Qt::PreciseTimer);
    bound.setSingleShot(true);
    QObject::connect(&bound, &QTimer::timeout, &loop, [&loop] { loop.exit(0); });
    bound.start(cap);
    return loop.exec() == kAnswered;
}

} // namespace tilmora
