// SPDX-License-Identifier: GPL-3.0-or-later
// The reference for the popup bench: the least a program can do to show one page
// in a Qt WebEngine view. Prints "loaded" when the page has loaded.
// Usage: tilmora-bare-webview ADDRESS WIDTH HEIGHT

#include <QApplication>
#include <QUrl>
#include <QWebEngineView>
#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 4) {
        std::fputs("usage: tilmora-bare-webview ADDRESS WIDTH HEIGHT\n", stderr);
        return 2;
    }
    QWebEngineView view;
    view.resize(QString::fromLocal8Bit(argv[2]).toInt(), QString::fromLocal8Bit(argv[3]).toInt());
    QObject::connect(&view, &QWebEngineView::loadFinished, [] {
        std::puts("loaded");
        std::fflush(stdout);
    });
    view.load(QUrl(QString::fromLocal8Bit(argv[1])));
    view.show();
    return QApplication::exec();
}
