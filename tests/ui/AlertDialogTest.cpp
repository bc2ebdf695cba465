// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/AlertDialog.h"

#include "ClippedCaptions.h"
#include "Find.h"
#include "TestApplication.h"
#include "ui/LayoutFactor.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace tilmora {
namespace {

using testing_support::Find;

// Drives an alert dialog through its real controls and checks the answer it returns and the box
// value it leaves in the selection. Confirm returns only once the dialog is answered, so a test
// first hands WhenModalShown an action, which then runs on the shown dialog and has to end it. The
// parameterized flows vary that action; the other tests cover the texts, the position between two
// showings and changes made while hidden.
class AlertDialogTest : public UiTest {
protected:
    SearchSelection selection;
    // Declared after the selection it is built from: members are destroyed in reverse order, so
    // the selection outlives the dialog.
    AlertDialog dialog{selection, nullptr, CommonLayoutFactor()};
};

TEST_F(AlertDialogTest, ShowsItsTextsAndTabsThroughBoxThenButtons) {
    EXPECT_EQ(dialog.objectName(), "frmwarning");
    EXPECT_EQ(dialog.windowTitle(), "Tilmora - Alert!");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(Find<QLabel>(dialog, "Label1").text(),
              "A browser window will open for EACH search site you checked.");
    EXPECT_EQ(Find<QLabel>(dialog, "Label2").text(), "Are you sure you want to continue?");
    EXPECT_EQ(Find<QPushButton>(dialog, "cmdyes").text(), "Yes");
    EXPECT_EQ(Find<QPushButton>(dialog, "cmdno").text(), "No");
    auto& dontShow = Find<QCheckBox>(dialog, "chkdontshow");
    EXPECT_EQ(dontShow.text(), "In the future, do not show this warning");
    // The focus chain also links widgets that Tab skips, so even a label between the box and the
    // buttons would fail these checks.
    EXPECT_EQ(dontShow.nextInFocusChain(), &Find<QPushButton>(dialog, "cmdyes"));
    EXPECT_EQ(Find<QPushButton>(dialog, "cmdyes").nextInFocusChain(), &Find<QPushButton>(dialog, "cmdno"));
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowSystemMenuHint);
    EXPECT_TRUE(ClippedCaptions(dialog).isEmpty()) << ClippedCaptions(dialog).join(", ").toStdString();
}

struct FlowCase {
    const char* name;
    std::function<void(QWidget&)> act;
    MessageAnswer answer;
    // The box value expected in the selection afterwards: 1 for ticked, 0 for not.
    int dontShow;
};

// The base fixture already brings in the test class, so only the parameter interface is added
// here.
class AlertDialogFlows : public AlertDialogTest, public testing::WithParamInterface<FlowCase> {};

void Click(QWidget& dialog, const char* name) {
    QTest::mouseClick(&Find<QAbstractButton>(dialog, name), Qt::LeftButton);
}

TEST_P(AlertDialogFlows, AnswerAndHide) {
    QWidget* focusWhenShown = nullptr;
    WhenModalShown([&](QWidget& shown) {
        // Read before the action runs, because a click can move the focus.
        focusWhenShown = shown.focusWidget();
        GetParam().act(shown);
    });
    EXPECT_EQ(dialog.Confirm(), GetParam().answer);
    EXPECT_EQ(focusWhenShown, &Find<QCheckBox>(dialog, "chkdontshow"));
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(selection.BoxValue(kChkDontShow), GetParam().dontShow);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, AlertDialogFlows,
    testing::Values(FlowCase{"Yes", [](QWidget& d) { Click(d, "cmdyes"); }, MessageAnswer::Yes, 0},
                    FlowCase{"No", [](QWidget& d) { Click(d, "cmdno"); }, MessageAnswer::No, 0},
                    FlowCase{"DontShowThenNo",
                             [](QWidget& d) {
                                 // The tick outlives a refusal: the answer is No, yet the
                                 // selection ends at 1.
                                 Click(d, "chkdontshow");
                                 Click(d, "cmdno");
                             },
                             MessageAnswer::No, 1},
                    FlowCase{"CloseRequestIsNo", [](QWidget& d) { d.close(); }, MessageAnswer::No, 0},
                    FlowCase{"EscapeAndEnterOnTheBoxDoNothing",
                             [](QWidget& d) {
                                 // Both keys go to the focused check box. The dialog must still be
                                 // visible after them, and the final value of 0 shows that neither
                                 // ticked the box; the click on Yes then lets Confirm return.
                                 QTest::keyClick(d.focusWidget(), Qt::Key_Escape);
                                 QTest::keyClick(d.focusWidget(), Qt::Key_Return);
                                 EXPECT_TRUE(d.isVisible());
                                 Click(d, "cmdyes");
                             },
                             MessageAnswer::Yes, 0},
                    FlowCase{"SpaceTogglesTheBox",
                             [](QWidget& d) {
                                 QTest::keyClick(d.focusWidget(), Qt::Key_Space);
                                 Click(d, "cmdyes");
                             },
                             MessageAnswer::Yes, 1}),
    [](const auto& param) { return param.param.name; });

TEST_F(AlertDialogTest, StaysForTheNextSearchWhereTheUserLeftIt) {
    WhenModalShown([](QWidget& d) { d.close(); });
    ASSERT_EQ(dialog.Confirm(), MessageAnswer::No);
    // Moved relative to where the first showing left it, so a second showing that placed the
    // dialog afresh would not match.
    dialog.move(dialog.pos() + QPoint(30, 20));
    const QPoint moved = dialog.pos();
    QPoint shownAt;
    WhenModalShown([&](QWidget& d) {
        shownAt = d.pos();
        Click(d, "cmdyes");
    });
    EXPECT_EQ(dialog.Confirm(), MessageAnswer::Yes);
    EXPECT_EQ(shownAt, moved);
}

TEST_F(AlertDialogTest, ShowsSettingsChangesWhileHidden) {
    SetBoxValue(selection, kChkDontShow, 1);
    EXPECT_TRUE(Find<QCheckBox>(dialog, "chkdontshow").isChecked());
    // Back to 0 as well, since a box that only followed ticks would pass the first half.
    SetBoxValue(selection, kChkDontShow, 0);
    EXPECT_FALSE(Find<QCheckBox>(dialog, "chkdontshow").isChecked());
}

} // namespace
} // namespace tilmora
