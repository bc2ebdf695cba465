// SPDX-License-Identifier: GPL-3.0-or-later
// The quick-search popup of the Windows build, which has none: each request says so, once.
#include "RecordingLauncher.h"
#include "TempFolder.h"
#include "TestApplication.h"
#include "app/ProgramPopupOpener.h"
#include "popupclient/PopupUnavailable.h"
#include "ui/LayoutFactor.h"
#include "ui/MainWindow.h"
#include "ui/ModalBox.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <gtest/gtest.h>
#include <memory>

namespace tilmora {
namespace {

// Checks what the user sees in a build without the quick-search popup. A request to
// PopupUnavailable puts its box up later, from the event loop, so the tests queue an answer, make
// the request, run processEvents() and then look at what was shown. The main window is checked as
// well: it takes its popup opener from MakeProgramPopupOpener and must grey its check box
// accordingly.
class PopupUnavailableTest : public UiTest {};

TEST_F(PopupUnavailableTest, EachRequestShowsOneBoxSayingThePopupIsNotPartOfTheBuild) {
    PopupUnavailable popup;
    // The second round shows that an earlier request neither suppresses the next box nor adds to
    // it.
    for (int request = 1; request <= 2; ++request) {
        ModalBoxAnswers::AnswerNext(MessageAnswer::Ok);
        popup.OpenQuickSearchPopup("http://news.lugnet.com/?q=10179");
        // From the event loop: the search that asked has returned first.
        EXPECT_EQ(ModalBoxAnswers::Unused(), 1U);
        QCoreApplication::processEvents();
        const std::vector<ModalBoxRequest> shown = ModalBoxAnswers::TakeAnswered();
        ASSERT_EQ(shown.size(), 1U) << "request " << request;
        EXPECT_EQ(shown.front().text, PopupUnavailable::Message());
        EXPECT_NE(shown.front().text.find("not part of this build"), std::string::npos);
        EXPECT_EQ(shown.front().icon, QMessageBox::Information);
    }
}

TEST_F(PopupUnavailableTest, TheMainWindowsQuickSearchBoxIsGreyedAndSaysWhy) {
    testing_support::TempFolder folder;
    const SettingsFiles files{folder.path() / "Settings.ini", folder.path() / "Default.ini"};
    SearchSelection selection;
    testing_support::RecordingLauncher launcher;
    const HostTable hosts;
    // Declared before the window, which is handed a reference to it, so the opener is destroyed
    // after the window.
    const std::unique_ptr<PopupOpener> popup = MakeProgramPopupOpener(CommonLayoutFactor());
    const MainWindow window({selection, files, launcher, hosts, *popup, CommonLayoutFactor()});
    const auto* box = window.findChild<QCheckBox*>("chkpic");
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isEnabled());
    EXPECT_EQ(box->toolTip().toStdString(), popup->UnavailableReason());
    EXPECT_NE(box->toolTip().indexOf("not part of this build"), -1);
}

TEST_F(PopupUnavailableTest, NoBoxAfterTheProgramHasLetItGo) {
    ModalBoxAnswers::AnswerNext(MessageAnswer::Ok);
    auto popup = std::make_unique<PopupUnavailable>();
    popup->OpenQuickSearchPopup("http://news.lugnet.com/?q=10179");
    // The opener goes while its request is still waiting in the event loop; the pending box must
    // go with it.
    popup.reset();
    QCoreApplication::processEvents();
    EXPECT_TRUE(ModalBoxAnswers::TakeAnswered().empty());
    EXPECT_EQ(ModalBoxAnswers::Unused(), 1U);
    // The answer was never used, and the queue is static, so it is emptied here to keep it from
    // answering a box in a later test.
    ModalBoxAnswers::Reset();
}

} // namespace
} // namespace tilmora
