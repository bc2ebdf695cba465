// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/AsideWork.h"

#include <QEventLoop>
#include <QMetaObject>
#include <QThread>
#include <QTimer>
#include <thread>

namespace tilmora {

bool RunAsideWhileAnswering(std::function<void()> work, std::chrono::milliseconds bound) {
    constexpr int kDone = 1;
    QEventLoop loop;
    // Not this function's: a thread still running at the bound may not be destroyed, so it
    // deletes itself once it has finished.
    QThread* const thread = QThread::create(std::move(work));
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    QObject::connect(thread, &QThread::finished, &loop, [&loop] { loop.exit(kDone); });
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, [&loop] { loop.exit(0); });
    timer.start(bound);
    thread->start();
    return loop.exec() == kDone;
}

void RunAsideUntilDone(const std::function<void()>& work) {
    QEventLoop loop;
    // std::thread rather than a pool: the work may block for seconds, and it is joined here.
    std::thread worker([&] {
        work();
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    // Returns at once when the program is ending; the work still ends before the return.
    loop.exec();
    worker.join();
}

} // namespace tilmora
