// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/MessageAnswer.h"

#include <QMessageBox>
#include <cstddef>
#include <string>
#include <vector>

class QWidget;

namespace tilmora {

inline constexpr char kProgramTitle[] = "Tilmora";

enum class ModalBoxButtons { Ok, YesNo };

struct ModalBoxRequest {
    std::string title;
    std::string text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    ModalBoxButtons buttons = ModalBoxButtons::Ok;
    // Each line of the text shown as one, however wide.
    bool keepLines = false;

    bool operator==(const ModalBoxRequest&) const = default;
};

// Shows a modal message box over `parent` and returns its answer; a Yes/No
// box has Yes as its default button and is answered only by Yes or No.
MessageAnswer ShowModalBox(QWidget* parent, const ModalBoxRequest& request);

// Lets tests answer message boxes without showing them: while answers are
// queued, ShowModalBox records the request and returns the next answer.
class ModalBoxAnswers {
public:
    static void AnswerNext(MessageAnswer answer);
    // The requests answered from the queue so far; clears the record.
    static std::vector<ModalBoxRequest> TakeAnswered();
    // How many queued answers no box has taken yet.
    static std::size_t Unused();
    // Drops unused answers and the record.
    static void Reset();
};

} // namespace tilmora
