// SPDX-License-Identifier: GPL-3.0-or-later
// The test's web server as a program of its own, for tests that run the whole
// program: prints its port, then appends each request target to the file named.
// Usage: quick-search-server REQUEST-LOG

#include "QuickSearchServer.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: quick-search-server REQUEST-LOG\n", stderr);
        return 2;
    }
    QFile log(QString::fromLocal8Bit(argv[1]));
    if (!log.open(QIODevice::Append | QIODevice::Unbuffered)) {
        return 1;
    }
    tilmora::QuickSearchServer server;
    server.SetRequestSink(
        [&log](const std::string& target) { log.write(QByteArray::fromStdString(target + "\n")); });
    const std::string host = server.Host();
    std::printf("%s\n", host.substr(host.find(':') + 1).c_str());
    std::fflush(stdout);
    return QCoreApplication::exec();
}
