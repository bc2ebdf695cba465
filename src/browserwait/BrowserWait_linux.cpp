// SPDX-License-Identifier: GPL-3.0-or-later
#include "browserwait/BrowserWait.h"
#include "browserwait/FirstWindowWatch.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>

namespace tilmora {

namespace {

// How each wait ended, for a search that went wrong: QT_LOGGING_RULES=tilmora.launch.debug=true.
Q_LOGGING_CATEGORY(launchWait, "tilmora.launch", QtWarningMsg)

} // namespace

bool WaitForBrowser(const ProcessStart& started, std::chrono::milliseconds cap) {
    constexpr int kAnswered = 1;
    QEventLoop loop;
    QElapsedTimer clock;
    clock.start();
    // A pidfd becomes readable when its process ends.
    QSocketNotifier ended(static_cast<qintptr>(started.process.Get()), QSocketNotifier::Read);
    QObject::connect(&ended, &QSocketNotifier::activated, &loop, [&] {
        qCDebug(launchWait) << "process" << started.processId << "ended after" << clock.elapsed() << "ms";
        loop.exit(kAnswered);
    });
    // A coarse timer may fire up to a twentieth early.
    QTimer bound;
    bound.setTimerType(Qt::PreciseTimer);
    bound.setSingleShot(true);
    QObject::connect(&bound, &QTimer::timeout, &loop, [&] {
        qCDebug(launchWait) << "process" << started.processId << "gave no sign within" << cap.count() << "ms";
        loop.exit(0);
    });
    bound.start(cap);
    QTimer settle;
    settle.setTimerType(Qt::PreciseTimer);
    settle.setSingleShot(true);
    QObject::connect(&settle, &QTimer::timeout, &loop, [&] {
        qCDebug(launchWait) << "process" << started.processId << "ready after" << clock.elapsed() << "ms";
        loop.exit(kAnswered);
    });
    const auto window = WatchFirstWindow(started, [&](double readyFactor) {
        // The bound is for a start that gives no sign. After one, ending the wait early would
        // hand the next address to a browser not ready for it, and a whole wait would send the
        // rest of the run's addresses at once, out of order. The ready time counts up to twice
        // the bound, as for a window that came at the bound.
        if (!bound.isActive()) {
            return;
        }
        bound.stop();
        const auto sinceStart = std::chrono::duration<double, std::milli>(clock.elapsed());
        const auto readyAt = std::min(sinceStart * readyFactor,
                                      std::chrono::duration<double, std::milli>(cap) * kReadyPerWindowTime);
        qCDebug(launchWait) << "process" << started.processId << "window sign after" << clock.elapsed()
                            << "ms, ready at" << readyFactor << "times that";
        settle.start(std::chrono::duration_cast<std::chrono::milliseconds>(readyAt - sinceStart));
    });
    return loop.exec() == kAnswered;
}

} // namespace tilmora
