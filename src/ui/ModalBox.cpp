#include "ModalBox.h"

#include <deque>
#include <utility>

namespace tilmora {

namespace {

struct Seam {
    std::deque<MessageAnswer> answers;
    std::vector<ModalBoxRequest> answered;
};

Seam& TheSeam() {
    static Seam seam;
    return seam;
}

MessageAnswer ShowRealBox(QWidget* parent, const ModalBoxRequest& request) {
    const bool yesNo = request.buttons == ModalBoxButtons::YesNo;
    QMessageBox box(request.icon, QString::fromStdString(request.title), QString::fromStdString(request.text),
                    yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, parent);
    if (!yesNo) {
        box.exec();
        return MessageAnswer::Ok;
    }
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    box.exec();
    return box.clickedButton() == box.button(QMessageBox::Yes) ? MessageAnswer::Yes : MessageAnswer::No;
}

} // namespace

MessageAnswer ShowModalBox(QWidget* parent, const ModalBoxRequest& request) {
    Seam& seam = TheSeam();
    if (seam.answers.empty()) {
        return ShowRealBox(parent, request);
    }
    seam.answered.push_back(request);
    const MessageAnswer answer = seam.answers.front();
    seam.answers.pop_front();
    return answer;
}

void ModalBoxAnswers::AnswerNext(MessageAnswer answer) {
    TheSeam().answers.push_back(answer);
}

std::vector<ModalBoxRequest> ModalBoxAnswers::TakeAnswered() {
    return std::exchange(TheSeam().answered, {});
}

void ModalBoxAnswers::Reset() {
    TheSeam() = {};
}

} // namespace tilmora
