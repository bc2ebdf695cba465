// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/AboutBox.h"

#include "ClippedCaptions.h"
#include "TestApplication.h"
#include "generated/ProgramVersion.h"
#include "ui/AboutPicture.h"
#include "ui/HelpBoxes.h"
#include "ui/LayoutFactor.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTranslator>
#include <functional>
#include <gtest/gtest.h>

namespace tilmora {
namespace {

// Checks the howto text, the about box and the hidden message behind its icon. The howto request
// is compared as plain data, and one further test shows it for real and closes it from a callback.
// The fixture's tests build a fresh about box and drive its picture with synthetic keys and
// clicks. For the hidden message, answers are queued before the clicks, since a modal box would
// otherwise wait for a user, and the requests that were answered are then taken and compared.
TEST(HowtoBox, IsSevenLinesJoinedByCrLfWithTheFifthEmpty) {
    const ModalBoxRequest box = HowtoBox();
    EXPECT_EQ(box.title, "Tilmora - Howto");
    EXPECT_EQ(box.icon, QMessageBox::Information);
    EXPECT_EQ(box.buttons, ModalBoxButtons::Ok);
    EXPECT_EQ(box.text, "1. Enter Lego set number, set name, phrase, or keyword into the search box.\r\n"
                        "2. Click which websites you would like to include in your search.\r\n"
                        "3. Hit 'Enter' or click the 'Search' button.\r\n"
                        "4. A browser window will open for each website you chose and display results.\r\n"
                        "\r\n"
                        "To save your search settings, use \"Save Current Settings\" in the File Menu.\r\n"
                        "To load default settings, use \"Load Default Settings\" in the File Menu.");
}

TEST(HowtoBox, ShowsEachOfItsLinesOnOneLine) {
    const ModalWatch watch([](QWidget& box) {
        // The name Qt gives the text label inside a QMessageBox.
        const auto& label = *box.findChild<QLabel*>("qt_msgbox_label");
        // No narrower than the text needs: no line wraps.
        EXPECT_EQ(label.heightForWidth(label.width()), label.heightForWidth(100000));
        // Ends the modal call below, which would otherwise keep the test waiting.
        box.close();
    });
    ShowModalBox(nullptr, HowtoBox());
}

class AboutBoxTest : public UiTest {
protected:
    // Declared before picture, which refers into it: members are built in this order.
    AboutBox box{CommonLayoutFactor()};
    AboutPicture& picture = box.Picture();
};

TEST_F(AboutBoxTest, ShowsVersionCreditAndAFocusableIcon) {
    EXPECT_EQ(box.objectName(), "frmAbout");
    EXPECT_EQ(box.windowTitle(), "About Tilmora");
    EXPECT_EQ(box.findChild<QLabel*>("Label1")->text(), QString("Tilmora version ") + kVersionNumber);
    EXPECT_EQ(box.findChild<QLabel*>("Label2")->text(), "© 2026 Tilmora developers");
    EXPECT_EQ(picture.objectName(), "Picture1");
    // Collects every focusable descendant rather than asking the picture alone, so that a label or
    // button that starts taking focus fails the comparison too.
    QStringList focusable;
    for (const QWidget* child : box.findChildren<QWidget*>()) {
        if (child->focusPolicy() != Qt::NoFocus) {
            focusable << child->objectName();
        }
    }
    EXPECT_EQ(focusable, QStringList{"Picture1"});
    EXPECT_FALSE(box.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(box.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(box.windowFlags() & Qt::WindowCloseButtonHint);
    // On failure the clipped captions themselves are printed.
    EXPECT_TRUE(ClippedCaptions(box).isEmpty()) << ClippedCaptions(box).join(", ").toStdString();
}

TEST_F(AboutBoxTest, TranslatesTheVersionCaptionButNotTheNumber) {
    QTranslator german;
    ASSERT_TRUE(
        german.load(QStringLiteral("tilmora_de"), QCoreApplication::applicationDirPath() + "/translations"));
    // The fixture's own box was built before this, so a second one is needed to pick up the German
    // text. The caption is read after the translator is gone and so must have been set during
    // construction.
    QCoreApplication::installTranslator(&german);
    const AboutBox translated(CommonLayoutFactor());
    QCoreApplication::removeTranslator(&german);
    EXPECT_EQ(translated.findChild<QLabel*>("Label1")->text(),
              QStringLiteral("Tilmora Version %1").arg(kVersionNumber));
}

TEST(AboutBoxKeys, EscapeClosesTheBox) {
    EnsureTestApplication();
    // On the heap because closing deletes it; the QPointer turns null at that moment, which is
    // what the wait below looks for.
    const QPointer<AboutBox> box = new AboutBox(CommonLayoutFactor());
    box->show();
    box->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(box));
    // Sent to the picture, not to the box, so Escape has to work from the child that takes the
    // focus.
    QTest::keyClick(&box->Picture(), Qt::Key_Escape);
    // Closed and so deleted.
    EXPECT_TRUE(QTest::qWaitFor([&] { return box.isNull(); }));
    // Frees the box if the wait timed out; after a success the pointer is null and this does
    // nothing.
    delete box.data();
}

// Presses without releasing, so the picture still counts Shift as down when the next event
// arrives.
void PressShift(QWidget& picture) {
    QTest::keyPress(&picture, Qt::Key_Shift);
}

void DoubleClick(QWidget& picture) {
    QTest::mouseDClick(&picture, Qt::LeftButton);
}

// One row of the table below: the name ends up in the test's name, act plays the events on the
// picture, and shown tells whether they must bring up the message.
struct EggCase {
    const char* name;
    std::function<void(QWidget&)> act;
    bool shown;
};

// Each case gets its own box and picture, so a Shift left down by one cannot reach the next.
class EasterEgg : public AboutBoxTest, public testing::WithParamInterface<EggCase> {};

TEST_P(EasterEgg, ShowsOnlyAfterShiftWentDownOnTheIcon) {
    // A second answer so that a wrongly repeated message cannot block the test.
    ModalBoxAnswers::AnswerNext(MessageAnswer::Ok);
    ModalBoxAnswers::AnswerNext(MessageAnswer::Ok);
    GetParam().act(picture);
    const auto shown = ModalBoxAnswers::TakeAnswered();
    if (GetParam().shown) {
        // Compares the whole list, so a message shown twice fails as well as one not shown.
        EXPECT_EQ(shown, std::vector<ModalBoxRequest>{EasterEggBox()});
        EXPECT_EQ(shown.front().text, "There are no Easter Eggs in this program!!!");
        EXPECT_EQ(shown.front().title, "Tilmora - Easter Egg");
    } else {
        EXPECT_TRUE(shown.empty());
    }
    // Holds for all cases: Shift was never pressed, was cleared by another key's release, or was
    // used up by the double click that showed the message.
    EXPECT_FALSE(picture.ShiftHeld());
    // The spare answer, and the first where nothing showed.
    ModalBoxAnswers::Reset();
}

// The closing lambda names the tests after their rows, so a failure reads OnceOnlyPerShift instead
// of an index; names must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(Sequences, EasterEgg,
                         testing::Values(EggCase{"DoubleClickAlone", [](QWidget& p) { DoubleClick(p); },
                                                 false},
                                         EggCase{"ShiftThenDoubleClick",
                                                 [](QWidget& p) {
                                                     PressShift(p);
                                                     DoubleClick(p);
                                                 },
                                                 true},
                                         EggCase{"OtherKeyUpClearsShift",
                                                 [](QWidget& p) {
                                                     PressShift(p);
                                                     // A goes up without having gone down, and Shift
                                                     // itself is never released: the release of a
                                                     // different key is enough to forget it.
                                                     QTest::keyRelease(&p, Qt::Key_A);
                                                     DoubleClick(p);
                                                 },
                                                 false},
                                         EggCase{"ShiftModifierIsNotTheShiftKey",
                                                 [](QWidget& p) {
                                                     // A plain key with the Shift state, as after Shift went
                                                     // down elsewhere.
                                                     QKeyEvent press(QEvent::KeyPress, Qt::Key_A,
                                                                     Qt::ShiftModifier, "A");
                                                     // Delivered at once, before the double click. The
                                                     // picture has to go by the key, here A, and not by
                                                     // the modifier state.
                                                     QApplication::sendEvent(&p, &press);
                                                     DoubleClick(p);
                                                 },
                                                 false},
                                         EggCase{"OnceOnlyPerShift",
                                                 [](QWidget& p) {
                                                     PressShift(p);
                                                     DoubleClick(p);
                                                     // The first double click shows the message and uses
                                                     // up the Shift; this one must add nothing, so the
                                                     // list holds one request, not two.
                                                     DoubleClick(p);
                                                 },
                                                 true}),
                         [](const auto& param) { return param.param.name; });

} // namespace
} // namespace tilmora
