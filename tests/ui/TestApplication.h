// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

class QWidget;

namespace tilmora {

// The one QApplication of a test program, made on first use.
void EnsureTestApplication();

// For fixtures whose members are widgets: put it first.
struct TestApplicationScope {
    TestApplicationScope() { EnsureTestApplication(); }
};

// Fails the test if an answer was queued for a message box that never showed,
// then empties the queue for the next test.
void EndAnswerQueue();

// Runs `answer` on the next modal widget once it is shown, from inside its own
// event loop; so a test can drive a real modal dialog or message box. It stops
// watching when it goes, and fails the test if no modal widget showed by then.
class ModalWatch {
public:
    explicit ModalWatch(std::function<void(QWidget&)> answer);
    ~ModalWatch();
    ModalWatch(const ModalWatch&) = delete;
    ModalWatch& operator=(const ModalWatch&) = delete;

private:
    void Poll();

    std::function<void(QWidget&)> answer_;
    QTimer timer_;
    bool answered_ = false;
};

// The base of window test fixtures: after each test its modal watches stop and
// the answer queue ends.
class UiTest : public testing::Test {
protected:
    void TearDown() override;
    void WhenModalShown(std::function<void(QWidget&)> answer);

private:
    TestApplicationScope application_;
    std::vector<std::unique_ptr<ModalWatch>> watches_;
};

} // namespace tilmora
