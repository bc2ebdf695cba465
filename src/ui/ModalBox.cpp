// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ModalBox.h"

#include "ui/YesNoBox.h"

#include <QLabel>
#include <deque>
#include <utility>

namespace tilmora {

namespace {

// Answers given ahead of the boxes they answer, and the requests they have answered.
struct AnswerQueue {
    std::deque<MessageAnswer> answers;
    std::vector<ModalBoxRequest> answered;
};

AnswerQueue& TheAnswerQueue() {
    static AnswerQueue queue;
    return queue;
}

// A message box wraps a text wider than about half the screen; a label at least
// as wide as the text needs unwrapped keeps each line on one.
void KeepLines(QMessageBox& box) {
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (label == nullptr) {
        return;
    }
    // The label's font is settled once the box is polished.
    box.ensurePolished();
    const bool wrapped = label->wordWrap();
    label->setWordWrap(false);
    label->setMinimumWidth(label->sizeHint().width());
    label->setWordWrap(wrapped);
}

MessageAnswer ShowRealBox(QWidget* parent, const ModalBoxRequest& request) {
    const QString title = QString::fromStdString(request.title);
    const QString text = QString::fromStdString(request.text);
    if (request.buttons == ModalBoxButtons::YesNo) {
        return YesNoBox(request.icon, title, text, parent).Ask();
    }
    QMessageBox box(request.icon, title, text, QMessageBox::Ok, parent);
    if (request.keepLines) {
        KeepLines(box);
    }
    box.exec();
    return MessageAnswer::Ok;
}

} // namespace

MessageAnswer ShowModalBox(QWidget* parent, const ModalBoxRequest& request) {
    AnswerQueue& queue = TheAnswerQueue();
    if (queue.answers.empty()) {
        return ShowRealBox(parent, request);
    }
    queue.answered.push_back(request);
    const MessageAnswer answer = queue.answers.front();
    queue.answers.pop_front();
    return answer;
}

void ModalBoxAnswers::AnswerNext(MessageAnswer answer) {
    TheAnswerQueue().answers.push_back(answer);
}

std::vector<ModalBoxRequest> ModalBoxAnswers::TakeAnswered() {
    return std::exchange(TheAnswerQueue().answered, {});
}

std::size_t ModalBoxAnswers::Unused() {
    return TheAnswerQueue().answers.size();
}

void ModalBoxAnswers::Reset() {
    TheAnswerQueue() = {};
}

} // namespace tilmora
