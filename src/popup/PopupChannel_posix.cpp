#include "popup/PopupChannel.h"

#include <QCoreApplication>
#include <unistd.h>

namespace tilmora {

PopupChannel::PopupChannel(PopupWindow& window)
    : window_(window)
    , input_(STDIN_FILENO, QSocketNotifier::Read) {
    QObject::connect(&input_, &QSocketNotifier::activated, [this] { ReadRequests(); });
    CountLoads();
}

void PopupChannel::ReadRequests() {
    char buffer[4096];
    const ssize_t count = read(STDIN_FILENO, buffer, sizeof buffer);
    if (count <= 0) {
        input_.setEnabled(false);
        QCoreApplication::quit();
        return;
    }
    Receive(QByteArray(buffer, count));
}

} // namespace tilmora
