#include "ui/WorkAside.h"

#include <QEventLoop>
#include <QMetaObject>
#include <thread>

namespace tilmora {

void RunAside(const std::function<void()>& work) {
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
