#include "ui/ProcessEndWait.h"

#include <QEventLoop>
#include <QTimer>
#include <QWinEventNotifier>

namespace tilmora {

bool WaitForProcessEnd(const ProcessHandle& process, std::chrono::milliseconds timeout) {
    constexpr int kEnded = 1;
    QEventLoop loop;
    // A process handle is signalled when its process ends.
    QWinEventNotifier ended(reinterpret_cast<Qt::HANDLE>(process.Get()));
    QObject::connect(&ended, &QWinEventNotifier::activated, &loop, [&loop] { loop.exit(kEnded); });
    QTimer::singleShot(timeout, &loop, [&loop] { loop.exit(0); });
    return loop.exec() == kEnded;
}

} // namespace tilmora
