#pragma once

#include <QTcpServer>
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

private:
    void Answer(QTcpSocket* socket);

    QTcpServer server_;
    std::vector<std::string> targets_;
};

} // namespace tilmora
