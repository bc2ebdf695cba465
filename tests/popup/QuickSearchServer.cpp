// SPDX-License-Identifier: GPL-3.0-or-later
#include "QuickSearchServer.h"

#include <QTcpSocket>
#include <stdexcept>

namespace tilmora {

// Listens on a free port of the loopback address and gives each connection one reply, then closes
// it. Data arriving on a socket leads to Answer(), which waits for a complete request, records its
// target, tells the sink if there is one, and sends the same small page whatever was asked. It all
// runs in the event loop of the thread that made the server, so requests are served only while
// that loop runs.
QuickSearchServer::QuickSearchServer() {
    if (!server_.listen(QHostAddress::LocalHost)) {
        throw std::runtime_error("cannot listen on 127.0.0.1");
    }
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
        // One signal may stand for several waiting connections, so all are taken.
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { Answer(socket); });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

std::string QuickSearchServer::Host() const {
    return "127.0.0.1:" + std::to_string(server_.serverPort());
}

std::vector<std::string> QuickSearchServer::TargetsUnder(const std::string& path) const {
    std::vector<std::string> found;
    for (const std::string& target : targets_) {
        if (target.starts_with(path)) {
            found.push_back(target);
        }
    }
    return found;
}

// peek() leaves the bytes in the socket, so a request that arrives in pieces is seen whole on a
// later call.
void QuickSearchServer::Answer(QTcpSocket* socket) {
    // Requests end with an empty line; the browser sends no body with GET.
    if (!socket->canReadLine() || !socket->peek(64 * 1024).contains("\r\n\r\n")) {
        return;
    }
    const QList<QByteArray> requestLine = socket->readLine().trimmed().split(' ');
    socket->readAll();
    // "GET /a HTTP/1.1" has three parts; other lines are answered but not recorded.
    if (requestLine.size() == 3) {
        targets_.push_back(requestLine[1].toStdString());
        if (sink_) {
            sink_(targets_.back());
        }
    }
    const QByteArray body = "<html><head><title>Quick search</title></head><body>Results</body></html>";
    socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\nContent-Length: " +
                  QByteArray::number(body.size()) + "\r\n\r\n" + body);
    socket->disconnectFromHost();
}

} // namespace tilmora
