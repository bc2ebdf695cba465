// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClippedCaptions.h"
#include "TempFolder.h"
#include "TestApplication.h"
#include "ui/AboutBox.h"
#include "ui/AlertDialog.h"
#include "ui/LayoutFactor.h"
#include "ui/MainWindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <gtest/gtest.h>

namespace tilmora {
namespace {

// Every clipped caption of the windows, each as window/control.
QStringList ClippedCaptions(std::initializer_list<const QWidget*> windows) {
    QStringList clipped;
    for (const QWidget* window : windows) {
        // The qualifier is needed: this function hides the one-window version from
        // ClippedCaptions.h, which has the same name.
        for (const QString& control : tilmora::ClippedCaptions(*window)) {
            clipped << window->objectName() + "/" + control;
        }
    }
    return clipped;
}

class NoLauncher : public UrlLauncher {
public:
    void LaunchUrls(const std::vector<std::string>& /*addresses*/, LauncherUi& /*ui*/) override {}
};

class NoPopup : public PopupOpener {
public:
    void OpenQuickSearchPopup(const std::string& /*address*/) override {}
};

// The client widths in twips that the windows are drawn with.
constexpr double kMainWidth = 4245;
constexpr double kAlertWidth = 3015;
constexpr double kAboutWidth = 2685;
// Relative to the expected ratio: the alert's 3015 / 4245 is about 0.710, so it may be off by
// about 0.021.
constexpr double kTolerance = 0.03;

// A point size of 0 keeps the platform's default font. The same cases run once
// more at QT_SCALE_FACTOR=2 (see CMakeLists.txt).
class WindowProportions : public testing::TestWithParam<int> {
protected:
    // Members are initialised before this body runs, so defaultFont already holds the font from
    // before the change.
    WindowProportions() {
        if (GetParam() > 0) {
            QFont font = QApplication::font();
            font.setPointSize(GetParam());
            QApplication::setFont(font);
        }
    }
    // The application font is shared by the whole process, so a 14 pt case would otherwise pass
    // its font on to later tests.
    ~WindowProportions() override { QApplication::setFont(defaultFont); }

    TestApplicationScope application;
    QFont defaultFont = QApplication::font();
    testing_support::TempFolder folder;
    SettingsFiles files{folder.path() / "Settings.ini", folder.path() / "Default.ini"};
    SearchSelection selection;
    NoLauncher launcher;
    NoPopup popup;
    HostTable hosts;
};

TEST_P(WindowProportions, HoldBetweenTheClientAreasAtTheCommonFactorWithNoCaptionClipped) {
    const double factor = CommonLayoutFactor();
    MainWindow main({selection, files, launcher, hosts, popup, factor});
    auto& alert = *main.findChild<AlertDialog*>("frmwarning");
    AboutBox about(factor);

    // Held as a double so that the divisions below don't truncate to 0.
    const double mainWidth = main.centralWidget()->width();
    EXPECT_NEAR(alert.width() / mainWidth, kAlertWidth / kMainWidth, kTolerance * kAlertWidth / kMainWidth);
    EXPECT_NEAR(about.width() / mainWidth, kAboutWidth / kMainWidth, kTolerance * kAboutWidth / kMainWidth);
    EXPECT_EQ(ClippedCaptions({&main, &alert, &about}), QStringList());
}

TEST_P(WindowProportions, CommonFactorIsTheLeastAtWhichNoCaptionClips) {
    // About 2% smaller: 1.25 would become about 1.225. One clipped caption in any of the three
    // windows is enough to pass.
    const double smaller = CommonLayoutFactor() / 1.02;
    MainWindow main({selection, files, launcher, hosts, popup, smaller});
    AboutBox about(smaller);
    EXPECT_NE(ClippedCaptions({&main, main.findChild<AlertDialog*>("frmwarning"), &about}), QStringList());
}

TEST_P(WindowProportions, PictureIsExactlyItsTwipSquareAtTheCommonFactor) {
    const double factor = CommonLayoutFactor();
    AboutBox about(factor);
    const QWidget& picture = *about.findChild<QWidget*>("Picture1");
    // An inch has 1440 twips, so at factor 1.25 and 96 dpi the side is 480 * 1.25 * 96 / 1440 = 40
    // pixels.
    const int side =
        static_cast<int>(std::lround(480 * factor * about.screen()->logicalDotsPerInch() / 1440));
    EXPECT_EQ(picture.size(), QSize(side, side));
}

// Run in each shipped language too (TILMORA_TEST_LANGUAGE, see CMakeLists.txt), with the
// proportion cases above: longer captions may grow the common factor, but not past this.
constexpr double kMostLayoutFactor = 1.6;

class LanguageLayout : public UiTest {};

TEST_F(LanguageLayout, FactorStaysWithinItsBoundAndTheExitQuestionFits) {
    const double factor = CommonLayoutFactor();
    RecordProperty("layout_factor", std::to_string(factor));
    EXPECT_LE(factor, kMostLayoutFactor);

    // A language whose file did not load would pass the rest in English.
    const bool english = qEnvironmentVariable("TILMORA_TEST_LANGUAGE", QStringLiteral("en")) == u"en";
    const QString groupCaption = QCoreApplication::translate("frmTilmora", "Search Site(s)");
    EXPECT_EQ(groupCaption == u"Search Site(s)", english) << groupCaption.toStdString();

    testing_support::TempFolder folder;
    SettingsFiles files{folder.path() / "Settings.ini", folder.path() / "Default.ini"};
    SearchSelection selection;
    NoLauncher launcher;
    NoPopup popup;
    const HostTable hosts;
    MainWindow main({selection, files, launcher, hosts, popup, factor});
    QStringList clipped{QStringLiteral("unseen")};
    QString yes;
    WhenModalShown([&](QWidget& box) {
        clipped = tilmora::ClippedCaptions(box);
        auto& question = dynamic_cast<QMessageBox&>(box);
        yes = question.button(QMessageBox::Yes)->text();
        question.button(QMessageBox::No)->click();
    });
    EXPECT_EQ(main.AskSaveOnExit(), MessageAnswer::No);
    EXPECT_EQ(clipped, QStringList());
    // Qt's own buttons come in the language too, where Qt has it (TILMORA_TEST_QT_TEXTS).
    const bool qtTexts = !english && qEnvironmentVariable("TILMORA_TEST_QT_TEXTS") != u"0";
    EXPECT_EQ(yes != u"&Yes", qtTexts) << yes.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Fonts, WindowProportions, testing::Values(0, 14), [](const auto& param) {
    return param.param == 0 ? std::string("DefaultFont") : "Font14pt";
});

} // namespace
} // namespace tilmora
