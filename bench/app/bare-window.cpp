// The reference for the start-up bench: the least a Qt Widgets program does to
// show one window of a given size.
// Usage: tilmora-bare-window TITLE WIDTH HEIGHT

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 4) {
        return 2;
    }
    QWidget window;
    window.setWindowTitle(arguments[1]);
    window.setFixedSize(arguments[2].toInt(), arguments[3].toInt());
    window.show();
    return QApplication::exec();
}
