// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestApplication.h"

#include "generated/InstallLayout.h"
#include "language/UserLanguage.h"
#include "ui/ModalBox.h"

#include <QApplication>
#include <QWidget>

namespace tilmora {

namespace {

constexpr int kPollMilliseconds = 10;

} // namespace

void EnsureTestApplication() {
    static int argc = 1;
    static char name[] = "tilmora-tests";
    static char* argv[] = {name, nullptr};
    // The windows' tests read English, whatever the machine's language, unless a run names
    // one; the popup programs that they start inherit it.
    static const bool language = [] {
        return qputenv("LANGUAGE",
                       qEnvironmentVariable("TILMORA_TEST_LANGUAGE", QStringLiteral("en")).toUtf8());
    }();
    // Kept for the whole run: widgets of every test need it.
    static auto* application = new QApplication(argc, argv);
    static const bool loaded = [] {
        LoadUserLanguage(*application, kDataFolderFromProgram);
        return true;
    }();
    (void)language;
    (void)loaded;
}

ModalWatch::ModalWatch(std::function<void(QWidget&)> answer)
    : answer_(std::move(answer)) {
    EnsureTestApplication();
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start(kPollMilliseconds);
}

ModalWatch::~ModalWatch() {
    timer_.stop();
    EXPECT_TRUE(answered_) << "the modal window the test waited for never showed";
}

void ModalWatch::Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) {
        return;
    }
    // Before the answer: it may run event loops of its own.
    timer_.stop();
    answered_ = true;
    answer_(*modal);
}

void EndAnswerQueue() {
    EXPECT_EQ(ModalBoxAnswers::Unused(), 0U) << "answers were queued for message boxes that never showed";
    ModalBoxAnswers::Reset();
}

void UiTest::TearDown() {
    watches_.clear();
    EndAnswerQueue();
}

void UiTest::WhenModalShown(std::function<void(QWidget&)> answer) {
    watches_.push_back(std::make_unique<ModalWatch>(std::move(answer)));
}

} // namespace tilmora

// Fontconfig keeps caches, and on X the accessibility bus connection its
// buffers, for the life of the process; they are not this project's leaks.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libdbus-1\n";
}
