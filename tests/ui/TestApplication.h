#pragma once

#include <functional>

class QWidget;

namespace tilmora {

// The one QApplication of a test program, made on first use.
void EnsureTestApplication();

// For fixtures whose members are widgets: put it first.
struct TestApplicationScope {
    TestApplicationScope() { EnsureTestApplication(); }
};

// Runs `answer` on the next modal widget once it is shown, from inside its own
// event loop; so a test can drive a real modal dialog or message box.
void WhenModalShown(std::function<void(QWidget&)> answer);

} // namespace tilmora
