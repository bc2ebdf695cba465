#include "ui/ProcessEndWait.h"

#include <QEventLoop>
#include <QSocketNotifier>
#include <QTimer>

namespace tilmora {

bool WaitForProcessEnd(const ProcessHandle& process, std::chrono::milliseconds timeout) {
    constexpr int kEnded = 1;
    QEventLoop loop;
    // A pidfd becomes readable when its process ends.
    QSocketNotifier ended(static_cast<qintptr>(process.Get()), QSocketNotifier::Read);
    QObject::connect(&ended, &QSocketNotifier::activated, &loop, [&loop] { loop.exit(kEnded); });
    // Precise: a coarse timer of two seconds may fire a tenth of a second early, and the
    // browser would get less time than the wait promises.
    QTimer::singleShot(timeout, Qt::PreciseTimer, &loop, [&loop] { loop.exit(0); });
    return loop.exec() == kEnded;
}

} // namespace tilmora
