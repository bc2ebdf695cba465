// SPDX-License-Identifier: GPL-3.0-or-later
#include "PopupReports.h"
#include "PopupTestEnvironment.h"
#include "ProcessTree.h"
#include "QuickSearchServer.h"
#include "RecordingLauncher.h"
#include "TempFolder.h"
#include "TestApplication.h"
#include "popupclient/PopupProcess.h"
#include "ui/LayoutFactor.h"
#include "ui/MainWindow.h"
#include "ui/ModalBox.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>

namespace tilmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The longest that a wait may take before the test fails; it ends earlier once its condition
// holds.
constexpr int kWaitMilliseconds = 60000;

// Qt WebEngine itself, and an OpenGL driver behind the dispatch libraries
// (libGL/libEGL/libGLX/libOpenGL) that Qt's GUI library links.
const QRegularExpression kWebEngineOrGlDriver(
    QStringLiteral(R"(WebEngine|_dri\.so|libGLX_|libEGL_|libglapi|libgallium|xcbglintegrations)"));

// Returns the path at the end of each matching line of a process's memory map. A library is
// usually mapped in several pieces, one line for each, so repeated paths are dropped.
QStringList Matches(const QByteArray& maps) {
    QStringList found;
    for (const QByteArray& line : maps.split('\n')) {
        if (kWebEngineOrGlDriver.match(QString::fromLocal8Bit(line)).hasMatch()) {
            found.append(QString::fromLocal8Bit(line.mid(line.lastIndexOf(' ') + 1)));
        }
    }
    found.removeDuplicates();
    return found;
}

using testing_support::RecordingLauncher;

// The main window as the program makes it, with the real popup opener.
class PopupMainWindowTest : public testing::Test {
protected:
    // Sends the quick search to the local server instead of the real site. The members are already
    // built here, so the host is set before any window can use the table.
    PopupMainWindowTest() { hosts_.Set("www.lugnet.com", server_.Host()); }

    // The window and the reports were both made from the popup process, so they go before it.
    // Doing this by hand, not leaving it to the members' own destruction, lets EndAnswerQueue run
    // after all three are gone.
    ~PopupMainWindowTest() override {
        window_.reset();
        reports_.reset();
        popup_.reset();
        EndAnswerQueue();
    }

    // Must run before Search, which looks for its widgets in window_. The popup process comes
    // first because the reports and the window are built on it, and it shares one layout factor
    // with the window.
    void MakeWindow(const std::string& program) {
        popup_ = std::make_unique<PopupProcess>(program, layoutFactor_);
        reports_ = std::make_unique<PopupReports>(*popup_);
        const SettingsFiles files{settingsFolder_.path() / "Settings.ini",
                                  settingsFolder_.path() / "Default.ini"};
        window_ = std::make_unique<MainWindow>(
            MainWindowParts{selection_, files, launcher_, hosts_, *popup_, layoutFactor_});
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    }

    // Sets the box in selection_ directly, but presses the button with a real click. The widgets
    // are found by object name, so renaming them in the window breaks this helper.
    void Search(const QString& query, std::string_view box) {
        window_->findChild<QLineEdit*>(QStringLiteral("txtsearch"))->setText(query);
        SetBoxValue(selection_, box, 1);
        QTest::mouseClick(window_->findChild<QPushButton*>(QStringLiteral("cmdView")), Qt::LeftButton);
    }

    // First: the server and the windows need the application object.
    QString display_ = EnsurePopupTestEnvironment();
    QuickSearchServer server_;
    double layoutFactor_ = CommonLayoutFactor();
    HostTable hosts_;
    testing_support::TempFolder settingsFolder_;
    SearchSelection selection_;
    RecordingLauncher launcher_;
    std::unique_ptr<PopupProcess> popup_;
    std::unique_ptr<PopupReports> reports_;
    std::unique_ptr<MainWindow> window_;
};

TEST_F(PopupMainWindowTest, MainProcessNeverMapsTheWebEngineOrAnOpenGlDriver) {
    MakeWindow(TILMORA_POPUP_PROGRAM);
    const qint64 self = QCoreApplication::applicationPid();
    EXPECT_THAT(Matches(testing_support::MapsOf(self)), IsEmpty());

    Search(QStringLiteral("6399"), "chkpic");
    // The maps are read again only after the page has loaded, when anything that the popup pulls
    // into this process would be there.
    ASSERT_TRUE(reports_->Next("loaded"));

    EXPECT_THAT(server_.TargetsUnder("/quickset/"), ElementsAre("/quickset/search.cgi?q=6399"));
    EXPECT_THAT(Matches(testing_support::MapsOf(self)), IsEmpty());
    // The pattern does find the web engine where it is.
    EXPECT_THAT(Matches(testing_support::MapsOf(popup_->HelperPid())).join(' ').toStdString(),
                HasSubstr("libQt6WebEngineCore"));
}

TEST_F(PopupMainWindowTest, MissingPopupProgramIsReportedAndTheMainWindowGoesOn) {
    MakeWindow("/nonexistent/tilmora-popup");
    // Queued before the search, which is what brings the box up.
    ModalBoxAnswers::AnswerNext(MessageAnswer::Ok);

    Search(QStringLiteral("6399"), "chkpic");
    std::vector<ModalBoxRequest> shown;
    // Each poll overwrites shown, so the list that ends the wait is the one checked below.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !(shown = ModalBoxAnswers::TakeAnswered()).empty(); },
                                kWaitMilliseconds));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text,
              "The quick-search popup is not installed. Install the package tilmora-quicksearch to use it.");

    // A site search afterwards still reaches the launcher.
    Search(QStringLiteral("10179"), "chkbricklink");
    EXPECT_THAT(launcher_.addresses, testing::SizeIs(1));
    EXPECT_THAT(launcher_.addresses.at(0), HasSubstr("10179"));
    EXPECT_FALSE(popup_->IsOpen());
}

TEST_F(PopupMainWindowTest, PopupKeepsItsProportionToTheMainWindowAtTheCommonFactor) {
    MakeWindow(TILMORA_POPUP_PROGRAM);
    Search(QStringLiteral("6399"), "chkpic");
    ASSERT_TRUE(reports_->Next("loaded"));
    const QJsonObject state = reports_->State();
    // The cast keeps the fraction, which integer division would drop. The target is about 0.792,
    // give or take 3 percent of itself: for a central widget 1000 wide, a popup from 768 to 815
    // wide passes.
    const double ratio = state["width"].toInt() / double(window_->centralWidget()->width());
    EXPECT_NEAR(ratio, 3360.0 / 4245.0, 0.03 * 3360.0 / 4245.0);
    // The popup program speaks the main program's language (the test's, see TestApplication).
    EXPECT_EQ(state["title"].toString(),
              QCoreApplication::translate("frmPopup", "Tilmora - Lugnet Set Popup"));
}

TEST_F(PopupMainWindowTest, MinimisingSearchLeavesThePopupInView) {
    MakeWindow(TILMORA_POPUP_PROGRAM);
    // Set before the search, so that the same click both opens the popup and minimises the main
    // window.
    SetBoxValue(selection_, kChkMin, 1);

    Search(QStringLiteral("6399"), "chkpic");
    ASSERT_TRUE(reports_->Next("loaded"));

    EXPECT_TRUE(window_->isMinimized());
    const QJsonObject state = reports_->State();
    EXPECT_TRUE(state["visible"].toBool());
    EXPECT_FALSE(state["minimised"].toBool());
}

} // namespace
} // namespace tilmora
