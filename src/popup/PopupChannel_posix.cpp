// SPDX-License-Identifier: GPL-3.0-or-later
#include "popup/PopupChannel.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <unistd.h>

namespace tilmora {

// Watches standard input through Qt's event loop, passing each chunk read to Receive and quitting
// the program at end of input or a read error.
struct PopupChannel::RequestInput {
    QSocketNotifier notifier{STDIN_FILENO, QSocketNotifier::Read};
};

PopupChannel::PopupChannel(PopupWindow& window)
    : window_(window)
    , input_(std::make_unique<RequestInput>()) {
    QObject::connect(&input_->notifier, &QSocketNotifier::activated, [this] { ReadRequests(); });
    CountLoads();
}

PopupChannel::~PopupChannel() = default;

void PopupChannel::ReadRequests() {
    char buffer[4096];
    const ssize_t count = read(STDIN_FILENO, buffer, sizeof buffer);
    if (count <= 0) {
        // Input at its end stays readable, so the notifier would keep firing until the event loop
        // stops.
        input_->notifier.setEnabled(false);
        QCoreApplication::quit();
        return;
    }
    Receive(QByteArray(buffer, count));
}

} // namespace tilmora
