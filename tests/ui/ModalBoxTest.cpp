// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ModalBox.h"

#include "TestApplication.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace tilmora {
namespace {

// Drives ShowModalBox in two ways: against a real QMessageBox, and against answers queued
// beforehand. In the parameterised test each case supplies the buttons, an action to perform on
// the open box and the answer expected back. The action is registered before the call, because
// ShowModalBox hands back its answer only once the box has been dealt with. The queued test works
// on static state, which it fills, uses up and empties again.
struct RealBoxCase {
    const char* name;
    ModalBoxButtons buttons;
    std::function<void(QMessageBox&)> act;
    MessageAnswer answer;
};

class RealModalBox : public UiTest, public testing::WithParamInterface<RealBoxCase> {};

TEST_P(RealModalBox, ShowsTitleTextIconAndAnswers) {
    const ModalBoxRequest request{"Tilmora", "Some text", QMessageBox::Warning, GetParam().buttons};
    WhenModalShown([&](QWidget& shown) {
        // The cast is to a reference, so a widget that is not a QMessageBox throws std::bad_cast
        // instead of giving a null pointer.
        auto& box = dynamic_cast<QMessageBox&>(shown);
        EXPECT_EQ(box.windowTitle(), "Tilmora");
        EXPECT_EQ(box.text(), "Some text");
        EXPECT_EQ(box.icon(), QMessageBox::Warning);
        if (GetParam().buttons == ModalBoxButtons::YesNo) {
            EXPECT_EQ(box.defaultButton(), box.button(QMessageBox::Yes));
            EXPECT_FALSE(box.windowFlags() & Qt::WindowCloseButtonHint);
        }
        GetParam().act(box);
    });
    EXPECT_EQ(ShowModalBox(nullptr, request), GetParam().answer);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, RealModalBox,
    testing::Values(
        RealBoxCase{"Ok", ModalBoxButtons::Ok, [](QMessageBox& b) { b.button(QMessageBox::Ok)->click(); },
                    MessageAnswer::Ok},
        RealBoxCase{"Yes", ModalBoxButtons::YesNo,
                    [](QMessageBox& b) { b.button(QMessageBox::Yes)->click(); }, MessageAnswer::Yes},
        RealBoxCase{"No", ModalBoxButtons::YesNo, [](QMessageBox& b) { b.button(QMessageBox::No)->click(); },
                    MessageAnswer::No},
        RealBoxCase{"EscapeAndCloseLeaveItOpen", ModalBoxButtons::YesNo,
                    [](QMessageBox& b) {
                        // Neither Escape nor close() may end a yes/no box. The click on Yes then
                        // ends it, which lets ShowModalBox return.
                        QTest::keyClick(&b, Qt::Key_Escape);
                        b.close();
                        EXPECT_TRUE(b.isVisible());
                        b.button(QMessageBox::Yes)->click();
                    },
                    MessageAnswer::Yes}),
    [](const auto& param) { return param.param.name; });

TEST(ModalBoxAnswers, AnswersQueuedBoxesInOrderWithoutShowingThem) {
    ModalBoxAnswers::AnswerNext(MessageAnswer::Yes);
    ModalBoxAnswers::AnswerNext(MessageAnswer::No);
    const ModalBoxRequest first{"Tilmora", "first", QMessageBox::NoIcon, ModalBoxButtons::YesNo};
    const ModalBoxRequest second{"Tilmora", "second", QMessageBox::NoIcon, ModalBoxButtons::YesNo};
    EXPECT_EQ(ShowModalBox(nullptr, first), MessageAnswer::Yes);
    // The first call took the Yes, so of the two queued answers the No is left.
    EXPECT_EQ(ModalBoxAnswers::Unused(), 1U);
    EXPECT_EQ(ShowModalBox(nullptr, second), MessageAnswer::No);
    EXPECT_EQ(ModalBoxAnswers::TakeAnswered(), (std::vector<ModalBoxRequest>{first, second}));
    // Taking the record also clears it, so a second take finds nothing.
    EXPECT_TRUE(ModalBoxAnswers::TakeAnswered().empty());
}

} // namespace
} // namespace tilmora
