// SPDX-License-Identifier: GPL-3.0-or-later
// The reference for the start-up bench: the least a Qt Widgets program does to
// show one window of a given size with one line of text in the default font, since
// every real window pays for the font set-up its first caption needs; a line of
// another script, as a window in that language shows, pays for that script's font.
// Usage: tilmora-bare-window TITLE WIDTH HEIGHT [TEXT]

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 4 && arguments.size() != 5) {
        return 2;
    }
    QLabel window(arguments.size() == 5 ? arguments[4] : QStringLiteral("Enter search query here:"));
    window.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    window.setWindowTitle(arguments[1]);
    window.setFixedSize(arguments[2].toInt(), arguments[3].toInt());
    window.show();
    return QApplication::exec();
}
