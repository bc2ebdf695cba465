// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTcpServer>
#include <functional>
#include <string>
#include <vector>

namespace tilmora {

// A tiny HTTP server on 127.0.0.1 that answers every GET with a small page and
// remembers the request targets it saw, in order.
class QuickSearchServer {
public:
    QuickSearchServer();

    // "127.0.0.1:PORT", the value for a host setting.
    std::string Host() const;
    // The targets seen so far that start with `path` (the browser also asks for an icon).
    std::vector<std::string> TargetsUnder(const std::string& path) const;
    // Told of each request target as it arrives.
    void SetRequestSink(std::function<void(const std::string& target)> sink) { sink_ = std::move(sink); }

private:
    void Answer(QTcpSocket* socket);

    QTcpServer server_;
    std::vector<std::string> targets_;
    std::function<void(const std::string& target)> sink_;
};

} // namespace tilmora
