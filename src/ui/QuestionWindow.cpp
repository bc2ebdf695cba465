// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/QuestionWindow.h"

#include "ui/CaptionOnlyHints.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace tilmora {

namespace {

class QuestionWindowKeeper : public QObject {
public:
    explicit QuestionWindowKeeper(QWidget& dialog)
        : QObject(&dialog)
        , dialog_(dialog) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &dialog_) {
            return false;
        }
        switch (event->type()) {
        case QEvent::WinIdChange: // a new native window, hints and all
        case QEvent::Show:        // sent before the window is mapped
            RequestCaptionOnly(dialog_);
            break;
        case QEvent::WindowStateChange:
            if (dialog_.isVisible() && dialog_.isMinimized()) {
                RestoreSoon();
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    // After Qt has taken in the whole change of state.
    void RestoreSoon() {
        QTimer::singleShot(0, this, [this] {
            if (dialog_.isVisible() && dialog_.isMinimized()) {
                dialog_.showNormal();
                dialog_.activateWindow();
            }
        });
    }

    QWidget& dialog_;
};

} // namespace

void MakeQuestionWindow(QWidget& dialog) {
    dialog.installEventFilter(new QuestionWindowKeeper(dialog));
    RequestCaptionOnly(dialog);
}

} // namespace tilmora
