// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard focus as the program's style draws it, read from the pixels: in every window,
// each control that Tab reaches looks different with the focus than without it, also when
// the focus was given by the program (as a window opens), not by the keyboard.
#include "RecordingLauncher.h"
#include "TempFolder.h"
#include "TestApplication.h"
#include "ui/AboutBox.h"
#include "ui/AlertDialog.h"
#include "ui/LayoutFactor.h"
#include "ui/MainWindow.h"
#include "ui/ProgramStyle.h"
#include "ui/YesNoBox.h"

#include <QApplication>
#include <QImage>
#include <QStyle>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace tilmora {
namespace {

class NoPopup : public PopupOpener {
public:
    void OpenQuickSearchPopup(const std::string& /*address*/) override {}
};

struct WindowCase {
    const char* name;
    std::function<std::unique_ptr<QWidget>()> make;
};

class FocusFrame : public testing::TestWithParam<WindowCase> {
protected:
    static void SetUpTestSuite() {
        EnsureTestApplication();
        // As the program sets it.
        QApplication::setStyle(new ProgramStyle(QApplication::style()->name()));
    }
};

QImage Look(QWidget& control) {
    QCoreApplication::processEvents();
    return control.grab().toImage();
}

TEST_P(FocusFrame, EveryTabStopShowsTheFocusGivenByTheProgram) {
    const std::unique_ptr<QWidget> window = GetParam().make();
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    std::vector<QWidget*> stops;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        // Not those of a window it owns (the main window's hidden alert).
        if ((control->focusPolicy() & Qt::TabFocus) && control->isEnabled() &&
            control->window() == window.get() && control->isVisibleTo(window.get())) {
            stops.push_back(control);
        }
    }
    ASSERT_GE(stops.size(), 1U);
    for (QWidget* control : stops) {
        SCOPED_TRACE(control->objectName().toStdString());
        // Away from the control: to another, or to none where it is the only one.
        QWidget* other = control == stops.front() ? stops.back() : stops.front();
        if (other == control) {
            control->clearFocus();
        } else {
            other->setFocus(Qt::OtherFocusReason);
        }
        const QImage without = Look(*control);
        control->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(control->hasFocus());
        EXPECT_NE(Look(*control), without) << "no focus to be seen";
    }
}

struct MainWindowWithParts {
    testing_support::TempFolder folder;
    SettingsFiles files{folder.path() / "Settings.ini", folder.path() / "Default.ini"};
    SearchSelection selection;
    testing_support::RecordingLauncher launcher;
    HostTable hosts;
    NoPopup popup;
};

INSTANTIATE_TEST_SUITE_P(Windows, FocusFrame,
                         testing::Values(WindowCase{"MainWindow",
                                                    [] {
                                                        // The parts live as long as the test program: the
                                                        // window only refers to them.
                                                        static MainWindowWithParts parts;
                                                        return std::make_unique<MainWindow>(MainWindowParts{
                                                            parts.selection, parts.files, parts.launcher,
                                                            parts.hosts, parts.popup, CommonLayoutFactor()});
                                                    }},
                                         WindowCase{"AlertDialog",
                                                    [] {
                                                        static SearchSelection selection;
                                                        return std::make_unique<AlertDialog>(
                                                            selection, nullptr, CommonLayoutFactor());
                                                    }},
                                         WindowCase{"AboutBox",
                                                    [] {
                                                        auto box =
                                                            std::make_unique<AboutBox>(CommonLayoutFactor());
                                                        // Owned by the test, not deleted by its own close.
                                                        box->setAttribute(Qt::WA_DeleteOnClose, false);
                                                        return box;
                                                    }},
                                         WindowCase{"ExitQuestion",
                                                    [] {
                                                        return std::make_unique<YesNoBox>(
                                                            QMessageBox::Question, QStringLiteral("Tilmora"),
                                                            QStringLiteral("Save the settings?"), nullptr);
                                                    }}),
                         [](const auto& param) { return std::string(param.param.name); });

} // namespace
} // namespace tilmora
