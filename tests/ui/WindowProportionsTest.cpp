#include "ClippedCaptions.h"
#include "TempFolder.h"
#include "TestApplication.h"
#include "ui/AboutBox.h"
#include "ui/AlertDialog.h"
#include "ui/LayoutFactor.h"
#include "ui/MainWindow.h"

#include <QApplication>
#include <QScreen>
#include <gtest/gtest.h>

namespace tilmora {
namespace {

// Every clipped caption of the windows, each as window/control.
QStringList ClippedCaptions(std::initializer_list<const QWidget*> windows) {
    QStringList clipped;
    for (const QWidget* window : windows) {
        for (const QString& control : tilmora::ClippedCaptions(*window)) {
            clipped << window->objectName() + "/" + control;
        }
    }
    return clipped;
}

class NoLauncher : public UrlLauncher {
public:
    void LaunchUrl(const std::string& /*address*/, LauncherUi& /*ui*/, LaunchWaits& /*waits*/) override {}
};

class NoPopup : public PopupOpener {
public:
    void OpenQuickSearchPopup(const std::string& /*address*/) override {}
};

// The client widths in twips that the windows are drawn with.
constexpr double kMainWidth = 4245;
constexpr double kAlertWidth = 3015;
constexpr double kAboutWidth = 2685;
constexpr double kTolerance = 0.03;

// A point size of 0 keeps the platform's default font. The same cases run once
// more at QT_SCALE_FACTOR=2 (see CMakeLists.txt).
class WindowProportions : public testing::TestWithParam<int> {
protected:
    WindowProportions() {
        if (GetParam() > 0) {
            QFont font = QApplication::font();
            font.setPointSize(GetParam());
            QApplication::setFont(font);
        }
    }
    ~WindowProportions() override { QApplication::setFont(defaultFont); }

    TestApplicationScope application;
    QFont defaultFont = QApplication::font();
    testing_support::TempFolder folder;
    SettingsFiles files{folder.path() / "Settings.ini", folder.path() / "Default.ini"};
    SearchSelection selection;
    NoLauncher launcher;
    NoPopup popup;
    HostTable hosts = HostTable::BuiltIn();
};

TEST_P(WindowProportions, HoldBetweenTheClientAreasAtTheCommonFactorWithNoCaptionClipped) {
    const double factor = CommonLayoutFactor();
    MainWindow main({selection, files, launcher, hosts, popup, factor});
    auto& alert = *main.findChild<AlertDialog*>("frmwarning");
    AboutBox about(factor);

    const double mainWidth = main.centralWidget()->width();
    EXPECT_NEAR(alert.width() / mainWidth, kAlertWidth / kMainWidth, kTolerance * kAlertWidth / kMainWidth);
    EXPECT_NEAR(about.width() / mainWidth, kAboutWidth / kMainWidth, kTolerance * kAboutWidth / kMainWidth);
    EXPECT_EQ(ClippedCaptions({&main, &alert, &about}), QStringList());
}

TEST_P(WindowProportions, CommonFactorIsTheLeastAtWhichNoCaptionClips) {
    const double smaller = CommonLayoutFactor() / 1.02;
    MainWindow main({selection, files, launcher, hosts, popup, smaller});
    AboutBox about(smaller);
    EXPECT_NE(ClippedCaptions({&main, main.findChild<AlertDialog*>("frmwarning"), &about}), QStringList());
}

TEST_P(WindowProportions, PictureIsExactlyItsTwipSquareAtTheCommonFactor) {
    const double factor = CommonLayoutFactor();
    AboutBox about(factor);
    const QWidget& picture = *about.findChild<QWidget*>("Picture1");
    const int side =
        static_cast<int>(std::lround(480 * factor * about.screen()->logicalDotsPerInch() / 1440));
    EXPECT_EQ(picture.size(), QSize(side, side));
}

INSTANTIATE_TEST_SUITE_P(Fonts, WindowProportions, testing::Values(0, 14), [](const auto& param) {
    return param.param == 0 ? std::string("DefaultFont") : "Font14pt";
});

} // namespace
} // namespace tilmora
