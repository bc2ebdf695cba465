#include "ui/BrowserWait.h"
#include "ui/FirstWindowWatch.h"

#include <QEventLoop>
#include <QSocketNotifier>
#include <QTimer>

namespace tilmora {

bool WaitForBrowser(const ProcessStart& started, std::chrono::milliseconds cap) {
    constexpr int kAnswered = 1;
    QEventLoop loop;
    // A pidfd becomes readable when its process ends.
    QSocketNotifier ended(static_cast<qintptr>(started.process.Get()), QSocketNotifier::Read);
    QObject::connect(&ended, &QSocketNotifier::activated, &loop, [&loop] { loop.exit(kAnswered); });
    const auto window = WatchFirstWindow(started, [&loop] { loop.exit(kAnswered); });
    // A coarse timer may fire up to a twentieth early.
    QTimer bound;
    bound.setTimerType(Qt::PreciseTimer);
    bound.setSingleShot(true);
    QObject::connect(&bound, &QTimer::timeout, &loop, [&loop] { loop.exit(0); });
    bound.start(cap);
    return loop.exec() == kAnswered;
}

} // namespace tilmora
