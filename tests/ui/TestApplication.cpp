#include "TestApplication.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace tilmora {

namespace {

constexpr int kPollMilliseconds = 10;

void PollForModal(const std::function<void(QWidget&)>& answer) {
    if (QWidget* modal = QApplication::activeModalWidget(); modal != nullptr && modal->isVisible()) {
        answer(*modal);
        return;
    }
    QTimer::singleShot(kPollMilliseconds, [answer] { PollForModal(answer); });
}

} // namespace

void EnsureTestApplication() {
    static int argc = 1;
    static char name[] = "tilmora-tests";
    static char* argv[] = {name, nullptr};
    // Kept for the whole run: widgets of every test need it.
    static auto* application = new QApplication(argc, argv);
    (void)application;
}

void WhenModalShown(std::function<void(QWidget&)> answer) {
    QTimer::singleShot(0, [answer = std::move(answer)] { PollForModal(answer); });
}

} // namespace tilmora

// Fontconfig keeps caches, and on X the accessibility bus connection its
// buffers, for the life of the process; they are not this project's leaks.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libdbus-1\n";
}
