// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MainWindow.h"

#include "BoxSites.h"
#include "ClippedCaptions.h"
#include "FileText.h"
#include "Find.h"
#include "RecordingLauncher.h"
#include "TempFolder.h"
#include "TestApplication.h"
#include "UnsavableFile.h"
#include "browser/DefaultBrowserLauncher.h"
#include "browser/SystemBrowserLauncher.h"
#include "generated/ProgramVersion.h"
#include "ui/HelpBoxes.h"
#include "ui/LayoutFactor.h"
#include "ui/ModalBox.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <vector>

#if defined(__linux__)
#include "ArgvRecording.h"
#include "BrowserFixture.h"
#endif

namespace tilmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using testing_support::RecordingLauncher;
using testing_support::WriteFile;

// Takes the place of the real popup opener: it stores each address it is given and opens nothing,
// so a test can count the popups asked for and read the queries inside them.
class RecordingPopup : public PopupOpener {
public:
    void OpenQuickSearchPopup(const std::string& address) override { addresses.push_back(address); }
    std::vector<std::string> addresses;
};

using testing_support::Find;

// Returns the first visible top-level window with this object name, or null when there is none.
// Hidden windows are passed over, so a window that was closed but still exists counts as gone. The
// caller gets a pointer to look at, not to own.
QWidget* TopLevel(const char* name) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String(name) && window->isVisible()) {
            return window;
        }
    }
    return nullptr;
}

// The fixture holds everything the window is built from, and each test calls Start() when its
// settings files are ready. `window` is declared last and is therefore destroyed first among the
// members here, before the selection, files, launcher, hosts and popup that were handed to it.
class MainWindowTest : public UiTest {
public:
    // A user who saved with nothing ticked: the window starts with every box clear.
    void SetUp() override {
        // The two files disagree, so a test can tell which one was read: the defaults tick
        // Brickset and Peeron, the user's file ticks nothing. An existing but empty user file
        // still counts as a user's choice; the first-start test removes it, and then the two
        // defaults appear.
        WriteFile(files.defaultFile, "[Tilmora]\nBrickset=True\nPeeron=True\n");
        WriteFile(files.userFile, "");
    }

    // Creates and shows the window as the program does, with the focus in the search box.
    MainWindow& Start() {
        // Settings that the window must start with have to be on disk, and `files` has to hold its
        // final paths, before this call. A file written afterwards is picked up only by a later
        // load command, which the shortcut tests rely on.
        window = std::make_unique<MainWindow>(
            MainWindowParts{selection, files, launcher, hosts, popup, CommonLayoutFactor()});
        window->show();
        window->activateWindow();
        // Focus and shortcuts work only in an active window, and activation arrives as an event,
        // so it is waited for. The check is an EXPECT because a GoogleTest ASSERT cannot be used
        // in a function that returns a value.
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return *window;
    }

    QLineEdit& SearchBox() const { return Find<QLineEdit>(*window, "txtsearch"); }
    // The search covers the whole tree below the window, so it also reaches boxes on the alert
    // dialog, such as chkdontshow.
    QCheckBox& Box(const char* name) const { return Find<QCheckBox>(*window, name); }
    QWidget* Focused() const { return QApplication::focusWidget(); }

    // Runs `act` inside the program's event loop and tells whether it ended the
    // program. Ending it outside a loop would leave Qt's quit flag set, and every
    // later dialog of the test program would close at once.
    bool EndsTheProgram(const std::function<void()>& act) const {
        // The exit code tells the two outcomes apart. If the act leaves the program running, the
        // guard leaves the loop with 1 and the result is false; if the program ends itself with
        // another code, such as 0, the result is true.
        constexpr int kNotEnded = 1;
        QTimer guard;
        guard.setSingleShot(true);
        // Leaves the loop only if the act did not end the program.
        QObject::connect(&guard, &QTimer::timeout, [this] {
            // Ending() is asked when the guard fires, not when it is set up, so it reflects what
            // the act did. When the program is already ending, the guard keeps out and the
            // program's own exit code stands.
            if (!window->Ending()) {
                QCoreApplication::exit(kNotEnded);
            }
        });
        // A zero timer fires once exec() below is running, so the act already finds a loop that it
        // can end.
        QTimer::singleShot(0, [&] {
            act();
            // The guard starts only after the act has returned. Started earlier, it could fire
            // inside the nested loop of a dialog that the act is still showing, and leave the
            // program's loop before the outcome is known.
            guard.start(0);
        });
        return QApplication::exec() != kNotEnded;
    }

    // Typing goes in at the cursor and replaces any selection. The focus stays in the search box,
    // so a following key sent to Focused() starts from there.
    void Type(const QString& text) const {
        SearchBox().setFocus();
        QTest::keyClicks(&SearchBox(), text);
    }

    // Ticks two sites out of catalogue order and presses Enter; `clicks` answer the alert dialog.
    void SearchTwoSites(std::vector<const char*> clicks) {
        // Peeron is ticked before BrickLink although the catalogue lists them the other way round.
        // A launcher that followed the order of the clicks would therefore be noticed by the
        // callers that check the order of the addresses.
        Type("10179");
        QTest::mouseClick(&Box("chkpeeron"), Qt::LeftButton);
        QTest::mouseClick(&Box("chkbricklink"), Qt::LeftButton);
        // The answer must be arranged before Enter is pressed, because the dialog is shown and
        // answered during that key press: callers look at the launches as soon as this method
        // returns. The handler owns its list of clicks, which it carries out in order.
        WhenModalShown([clicks = std::move(clicks)](QWidget& dialog) {
            EXPECT_EQ(dialog.objectName(), "frmwarning");
            for (const char* name : clicks) {
                QTest::mouseClick(&Find<QAbstractButton>(dialog, name), Qt::LeftButton);
            }
        });
        QTest::keyClick(Focused(), Qt::Key_Return);
    }

    // `folder` must stay above `files`, since members are initialised in the order of their
    // declaration and both file paths are made from the folder's path.
    testing_support::TempFolder folder;
    SettingsFiles files{folder.path() / "Settings.ini", folder.path() / "Default.ini"};
    SearchSelection selection;
    RecordingLauncher launcher;
    HostTable hosts;
    RecordingPopup popup;
    std::unique_ptr<MainWindow> window;
};

TEST_F(MainWindowTest, ShowsItsControlsWithTheirCaptionsAndNoneClipped) {
    Start();
    EXPECT_EQ(window->objectName(), "frmTilmora");
    EXPECT_EQ(window->windowTitle(), kMainWindowTitle);
    EXPECT_FALSE(window->windowIcon().isNull());
    EXPECT_EQ(Find<QGroupBox>(*window, "Frame1").title(), "Search Site(s)");
    EXPECT_EQ(Find<QLabel>(*window, "Label1").text(), "Enter search query here:");
    EXPECT_EQ(SearchBox().text(), "");
    EXPECT_EQ(Find<QPushButton>(*window, "cmdView").text(), "&Search");
    EXPECT_EQ(Box("chkmin").text(), "&Minimize while searching");
    // Each site's box is looked up inside Frame1, not just anywhere in the window, so a box placed
    // outside the group is not found.
    for (const SearchSite& site : testing_support::BoxSites()) {
        const QString name = QString::fromUtf8(site.boxName.data(), site.boxName.size());
        EXPECT_EQ(Find<QCheckBox>(Find<QGroupBox>(*window, "Frame1"), name).text(),
                  QString::fromUtf8(site.caption.data(), site.caption.size()));
    }
    // These two captions are written out in full. The loop above only compares the window with the
    // site table, so a wrong caption in the table itself would slip through it.
    EXPECT_EQ(Box("chkauctionbrick").text(), "AuctionBrick");
    EXPECT_EQ(Box("chkpic").text(), "Lugnet Popup (QuickSearch)");
    EXPECT_TRUE(Find<QPushButton>(*window, "cmdView").isDefault());
    // The alert dialog exists as a hidden child from the start, which is why its boxes can be
    // found and changed before it has ever been shown.
    EXPECT_FALSE(Find<QWidget>(*window, "frmwarning").isVisible());
    EXPECT_TRUE(ClippedCaptions(*window).isEmpty()) << ClippedCaptions(*window).join(", ").toStdString();
}

// The first pixel row below the box's top, within its indicator's columns, that is not the
// background: the indicator's top edge as drawn, in the image's own pixels (two a point at
// scale 2).
int IndicatorTop(const QImage& frame, const QCheckBox& box) {
    // Widget geometry is in points and the image in pixels, so both position and size are scaled.
    // At ratio 2, a box at (10, 20) starts at pixel (20, 40). The geometry is relative to the
    // parent, so `frame` must be a picture of the box's direct parent.
    const qreal ratio = frame.devicePixelRatio();
    const int width = qRound(box.style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &box) * ratio);
    const QRect place(box.geometry().topLeft() * ratio, box.geometry().size() * ratio);
    // The box's own top left pixel serves as the background colour, which relies on the indicator
    // not covering that corner and on a plain background across the scanned area.
    const QRgb background = frame.pixel(place.topLeft());
    for (int y = place.top(); y <= place.bottom(); ++y) {
        for (int x = place.left(); x < place.left() + width; ++x) {
            if (frame.pixel(x, y) != background) {
                return y;
            }
        }
    }
    // No pixel differed, so no indicator was drawn in these columns. A real row is 0 or more, so
    // the caller can tell the two apart.
    return -1;
}

TEST_F(MainWindowTest, SiteBoxesOfOneRowDrawTheirIndicatorsOnOnePixelRow) {
    Start();
    auto& frame = Find<QGroupBox>(*window, "Frame1");
    const QImage image = frame.grab().toImage();
    // Boxes are grouped by their y position in points, and each group holds pairs of box name and
    // measured pixel row. Boxes that layout puts on one row can still be drawn a pixel apart after
    // scaling, for instance at 44 and 45, and that is what is looked for.
    std::map<int, std::vector<std::pair<std::string, int>>> rows;
    // Only direct children qualify, because IndicatorTop reads their geometry as positions in the
    // picture of this frame.
    for (const QCheckBox* box : frame.findChildren<QCheckBox*>(Qt::FindDirectChildrenOnly)) {
        rows[box->y()].emplace_back(box->objectName().toStdString(), IndicatorTop(image, *box));
    }
    for (const auto& [y, boxes] : rows) {
        for (const auto& [name, top] : boxes) {
            // Checked before the comparison, because two boxes without a visible indicator would
            // both give -1 and agree with each other.
            EXPECT_GE(top, 0) << name;
            EXPECT_EQ(top, boxes.front().second) << name << " beside " << boxes.front().first;
        }
    }
}

TEST_F(MainWindowTest, IsFixedSizeWithMinimiseAndCloseButNoMaximise) {
    Start();
    // Equal minimum and maximum sizes are what stop the user from resizing the window.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST_F(MainWindowTest, MenusCarryTheirNamesCaptionsAndShortcuts) {
    Start();
    // The menus are flattened into one list of strings, a menu as "name|caption" and an item as
    // "name|caption|shortcut". One comparison then covers names, captions, shortcuts and order,
    // and an added or missing item shows up too. Separators get "-" as caption and end in an empty
    // shortcut.
    QStringList shown;
    for (QAction* menu : window->menuBar()->actions()) {
        shown << menu->menu()->objectName() + "|" + menu->text();
        for (QAction* item : menu->menu()->actions()) {
            // PortableText spells a shortcut the same way on each platform and in each language,
            // so "Ctrl+D" can be compared as it stands.
            shown << item->objectName() + "|" + (item->isSeparator() ? "-" : item->text()) + "|" +
                         item->shortcut().toString(QKeySequence::PortableText);
        }
    }
    EXPECT_EQ(shown, QStringList({
                         "File|&File",
                         "LoadDefault|Load &Default Settings|Ctrl+D",
                         "LoadCustom|Load &Custom Settings|Ctrl+C",
                         "mnuHelpSep1|-|",
                         "SaveSettings|&Save Current Settings|Ctrl+S",
                         "mnuHelpSep2|-|",
                         "Exit|E&xit|Ctrl+X",
                         "Edit|&Edit",
                         "Checkall|Ch&eck all Search Sites|Ctrl+E",
                         "Uncheckall|&Uncheck all Search Sites|Ctrl+U",
                         "mnuEditSep1|-|",
                         "EditSites|&Sites...|",
                         "Help|&Help",
                         "Howto|&Howto...|Ctrl+H",
                         "mnuHelpSep3|-|",
                         "About|&About...|Ctrl+A",
                     }));
}

TEST_F(MainWindowTest, TabGoesThroughSearchButtonSitesPopupOptionAndBack) {
    Start();
    EXPECT_EQ(Focused(), &SearchBox());
    QStringList order{Focused()->objectName()};
    // From the search box it takes one Tab to the button, one for each site, one to chkmin and one
    // back to the start, hence the 3 on top of the sites. With 5 sites that would be 8 Tabs and 9
    // recorded names, the starting one included.
    for (std::size_t step = 0; step < testing_support::BoxSites().size() + 3; ++step) {
        QTest::keyClick(Focused(), Qt::Key_Tab);
        order << Focused()->objectName();
    }
    QStringList expected{"txtsearch", "cmdView"};
    for (const SearchSite& site : testing_support::BoxSites()) {
        expected << QString::fromUtf8(site.boxName.data(), site.boxName.size());
    }
    expected << "chkmin"
             << "txtsearch";
    EXPECT_EQ(order, expected);

    // The focus is back in the search box here, so one step backwards must wrap round to the last
    // control.
    QTest::keyClick(Focused(), Qt::Key_Backtab);
    EXPECT_EQ(Focused(), &Box("chkmin"));
}

TEST_F(MainWindowTest, SearchBoxSelectsItsWholeTextWhenFocusedByTabByTheSearchOrByAClick) {
    Start();
    Type("10179");
    const std::vector<std::pair<const char*, std::function<void()>>> ways{
        {"Tab",
         [&] {
             QTest::keyClick(&Box("chkmin"), Qt::Key_Tab);
         }},
        {"FocusSearchBox",
         [&] {
             window->FocusSearchBox();
         }},
        {"click",
         [&] {
             QTest::mouseClick(&SearchBox(), Qt::LeftButton, {}, QPoint(3, 3));
         }},
    };
    for (const auto& [way, focus] : ways) {
        // Each way starts from the same state, with the focus elsewhere and nothing selected.
        // Otherwise the selection left by the way before it would satisfy the check. chkmin is the
        // last stop in the Tab order, so a Tab from it leads into the search box.
        Box("chkmin").setFocus();
        SearchBox().deselect();
        focus();
        EXPECT_EQ(Focused(), &SearchBox()) << way;
        EXPECT_EQ(SearchBox().selectedText(), "10179") << way;
    }
    // The last way left the whole text selected, so one typed character replaces all of it:
    // "10179" becomes "4", not "101794".
    QTest::keyClicks(&SearchBox(), "4");
    EXPECT_EQ(SearchBox().text(), "4");
}

// One shortcut and what it should lead to. `expect` runs after the key press with the fixture at
// hand. `asks` marks a command that shows a modal box needing an answer, and `ends` one that ends
// the program; both are false unless a case says otherwise.
struct ShortcutCase {
    // Becomes the last part of the test's name, so GoogleTest accepts only letters, digits and
    // underscores here, and no name may occur twice.
    const char* name;
    Qt::Key key;
    std::function<void(MainWindowTest&)> expect;
    bool asks = false;
    bool ends = false;
};

class SearchBoxShortcuts : public MainWindowTest, public testing::WithParamInterface<ShortcutCase> {};

TEST_P(SearchBoxShortcuts, RunTheMenuCommandAndLeaveTheTextAndClipboardAlone) {
    Start();
    Type("10179 ab");
    // The first five characters, "10179", are selected so that the text box's own editing keys
    // would leave a trace: its copy would replace "before" on the clipboard, its cut would remove
    // the number, and its select-all would widen the selection to " ab".
    SearchBox().setSelection(0, 5);
    QApplication::clipboard()->setText("before");
    // Written after Start(), so the window still has AuctionBrick clear while the file has it
    // ticked. Loading must then turn the box to 1, and saving must turn the file's line to False;
    // either command doing nothing would be seen.
    WriteFile(files.userFile, "[Tilmora]\nAuctionBrick=True\n");
    if (GetParam().asks) {
        ModalBoxAnswers::AnswerNext(MessageAnswer::Ok);
    }

    // Every key goes through the event loop, not just Ctrl+X, so the commands that should leave
    // the program running are checked for that as well.
    EXPECT_EQ(EndsTheProgram([this] { QTest::keyClick(&SearchBox(), GetParam().key, Qt::ControlModifier); }),
              GetParam().ends);

    EXPECT_EQ(SearchBox().text(), "10179 ab");
    EXPECT_EQ(SearchBox().selectedText(), "10179");
    EXPECT_EQ(QApplication::clipboard()->text(), "before");
    GetParam().expect(*this);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, SearchBoxShortcuts,
    testing::Values(
        ShortcutCase{"CtrlCLoadsCustomSettings", Qt::Key_C,
                     [](MainWindowTest& test) {
                         EXPECT_EQ(test.selection.BoxValue("chkauctionbrick"), 1);
                     }},
        ShortcutCase{"CtrlDLoadsDefaultSettings", Qt::Key_D,
                     [](MainWindowTest& test) {
                         EXPECT_EQ(test.selection.BoxValue("chkbrickset"), 1);
                         // The first check reads the selection and this one the box on screen, so
                         // the loaded settings must have reached both.
                         EXPECT_TRUE(test.window->findChild<QCheckBox*>("chkpeeron")->isChecked());
                     }},
        ShortcutCase{"CtrlSSaves", Qt::Key_S,
                     [](MainWindowTest& test) {
                         QFile saved(QString::fromStdString(test.files.userFile.string()));
                         ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
                         EXPECT_TRUE(saved.readAll().contains("AuctionBrick=False"));
                     }},
        ShortcutCase{"CtrlEChecksAll", Qt::Key_E,
                     [](MainWindowTest& test) {
                         EXPECT_EQ(test.selection.BoxValue("chkpeeron"), 1);
                     }},
        ShortcutCase{"CtrlHShowsHowto", Qt::Key_H,
                     [](MainWindowTest&) {
                         EXPECT_EQ(ModalBoxAnswers::TakeAnswered(), std::vector<ModalBoxRequest>{HowtoBox()});
                     },
                     true},
        ShortcutCase{"CtrlAShowsAbout", Qt::Key_A,
                     [](MainWindowTest&) {
                         // The About box is not modal, so this case queues no answer and finds the
                         // box still open after the key press.
                         EXPECT_NE(TopLevel("frmAbout"), nullptr);
                     }},
        ShortcutCase{"CtrlXExits", Qt::Key_X,
                     [](MainWindowTest& test) { EXPECT_TRUE(test.window->Ending()); }, false, true}),
    [](const auto& param) { return param.param.name; });

TEST_F(MainWindowTest, CtrlVStillPastesIntoTheSearchBox) {
    Start();
    QApplication::clipboard()->setText("75192");
    SearchBox().setFocus();
    // Ctrl+V belongs to no menu item, so it must still reach the text box, unlike Ctrl+C and
    // Ctrl+X, which the menu takes.
    QTest::keyClick(&SearchBox(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(SearchBox().text(), "75192");
}

TEST_F(MainWindowTest, CtrlUUnchecksAllSites) {
    Start();
    // The boxes are ticked through the selection, not by clicks; the checks after the shortcut
    // then look at both the screen and the selection.
    CheckAllSites(selection);
    QTest::keyClick(&SearchBox(), Qt::Key_U, Qt::ControlModifier);
    EXPECT_FALSE(Box("chkauctionbrick").isChecked());
    EXPECT_EQ(selection.BoxValue("chkauctionbrick"), 0);
}

TEST_F(MainWindowTest, EnterSearchesFromTheSearchBoxAndFromAnyCheckBox) {
    Start();
    Type("10179");
    QTest::mouseClick(&Box("chkbricklink"), Qt::LeftButton);
    // BrickLink is the only site ticked, so each Enter must start exactly one launch and no alert
    // comes between. chkpeeron is focused while clear: if Enter ticked the focused box, the check
    // after the loop would show it.
    for (const char* focused : {"txtsearch", "chkbricklink", "chkmin", "chkpeeron"}) {
        Find<QWidget>(*window, focused).setFocus();
        QTest::keyClick(Focused(), Qt::Key_Return);
        EXPECT_EQ(launcher.addresses.size(), 1U) << focused;
        launcher.addresses.clear();
    }
    EXPECT_FALSE(Box("chkpeeron").isChecked());
}

TEST_F(MainWindowTest, EscapeDoesNothing) {
    Start();
    Type("10179");
    QTest::mouseClick(&Box("chkbricklink"), Qt::LeftButton);
    // Escape closes an ordinary QDialog, so this makes sure that the main window, its text and its
    // ticks all survive the key.
    QTest::keyClick(Focused(), Qt::Key_Escape);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(SearchBox().text(), "10179");
    EXPECT_TRUE(Box("chkbricklink").isChecked());
    EXPECT_THAT(launcher.addresses, IsEmpty());
}

TEST_F(MainWindowTest, EnterAfterALoneAltActsInTheMenuBarAndStartsNoSearch) {
    Start();
    Type("10179");
    QTest::mouseClick(&Box("chkbricklink"), Qt::LeftButton);
    SearchBox().setFocus();
    QTest::keyClick(&SearchBox(), Qt::Key_Alt);
    // The rest means something only if Alt really moved the focus to the menu bar, so the test
    // stops here if it did not. Enter then goes to the menu bar, whose first entry, File, is the
    // one to open.
    ASSERT_EQ(Focused(), window->menuBar());
    QTest::keyClick(Focused(), Qt::Key_Return);
    EXPECT_THAT(launcher.addresses, IsEmpty());
    auto& file = Find<QMenu>(*window, "File");
    EXPECT_TRUE(QTest::qWaitFor([&file] { return file.isVisible(); }));
    // An open menu grabs keyboard and mouse, so it is closed before the test ends.
    file.close();
}

TEST_F(MainWindowTest, EveryControlHasAnAccessibleNameAndTheSearchBoxIsNamedByItsLabel) {
    Start();
    // Qt takes a text box's accessible name from the label that has it as its buddy, so this link
    // is what yields the name checked below.
    EXPECT_EQ(Find<QLabel>(*window, "Label1").buddy(), &SearchBox());
    const auto name = [](QWidget& control) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&control);
        // A control without an accessible interface gives an empty name and is thus reported like
        // one that has an interface but no name.
        return accessible != nullptr ? accessible->text(QAccessible::Name) : QString();
    };
    EXPECT_EQ(name(SearchBox()), "Enter search query here:");
    // The About box has to be open before its controls can be examined, since TopLevel finds
    // visible windows only.
    window->findChild<QAction*>("About")->trigger();
    QWidget& about = *TopLevel("frmAbout");
    QWidget& alert = Find<QWidget>(*window, "frmwarning");
    QStringList unnamed;
    for (QWidget* shown : {static_cast<QWidget*>(window.get()), &alert, &about}) {
        for (QWidget* control : shown->findChildren<QWidget*>()) {
            // Qt's own helpers have no names of ours; the rules are decoration.
            const QString id = control->objectName();
            // Controls without an object name are passed over, so a new control is covered only
            // once it has one. The names are collected rather than checked one by one, and a
            // failure lists them together.
            if (!id.isEmpty() && !id.startsWith("qt_") && id != "Line1" && id != "frmwarning" &&
                name(*control).isEmpty()) {
                unnamed << id;
            }
        }
    }
    EXPECT_THAT(unnamed, IsEmpty()) << unnamed.join(", ").toStdString();
}

TEST_F(MainWindowTest, ClickingThePopupBoxClearsTheSiteBoxesOnScreenAtOnce) {
    Start();
    QTest::mouseClick(&Box("chkbricklink"), Qt::LeftButton);
    QTest::mouseClick(&Box("chkpeeron"), Qt::LeftButton);
    // Makes sure that the ticks were really there, since otherwise finding the boxes clear after
    // the popup click would prove nothing.
    ASSERT_EQ(selection.BoxValue("chkbricklink"), 1);
    QTest::mouseClick(&Box("chkpic"), Qt::LeftButton);
    EXPECT_TRUE(Box("chkpic").isChecked());
    EXPECT_FALSE(Box("chkbricklink").isChecked());
    EXPECT_FALSE(Box("chkpeeron").isChecked());
    // The rule also works the other way round: ticking a site clears the popup box.
    QTest::mouseClick(&Box("chkebay"), Qt::LeftButton);
    EXPECT_FALSE(Box("chkpic").isChecked());
}

// Screen readers and switch access toggle a box through its accessible action, which
// is no click; a program's toggle() is none either.
TEST_F(MainWindowTest, BoxesChangedWithoutAClickChangeTheSelectionAndItsRulesRun) {
    Start();
    const std::vector<std::pair<const char*, std::function<void(QCheckBox&)>>> ways{
        {"accessible toggle action",
         [](QCheckBox& box) {
             QAccessible::queryAccessibleInterface(&box)->actionInterface()->doAction(
                 QAccessibleActionInterface::toggleAction());
         }},
        {"toggle()",
         [](QCheckBox& box) {
             box.toggle();
         }},
    };
    for (const auto& [way, change] : ways) {
        SCOPED_TRACE(way);
        // Both ways flip a box instead of setting it, so the site boxes must be clear beforehand
        // for one flip to mean ticked. The second way would otherwise start from what the first
        // left behind.
        UncheckAllSites(selection);
        change(Box("chkbrickset"));
        change(Box("chkpeeron"));
        change(Box("chkmin"));
        change(Box("chkdontshow")); // on the alert dialog
        EXPECT_EQ(selection.BoxValue("chkbrickset"), 1);
        EXPECT_EQ(selection.BoxValue("chkpeeron"), 1);
        EXPECT_EQ(selection.BoxValue(kChkMin), 1);
        EXPECT_EQ(selection.BoxValue(kChkDontShow), 1);
        // The popup rule runs and the site boxes on screen follow it.
        change(Box("chkpic"));
        EXPECT_EQ(selection.BoxValue("chkpic"), 1);
        EXPECT_EQ(selection.BoxValue("chkbrickset"), 0);
        EXPECT_FALSE(Box("chkpeeron").isChecked());
        // Flipping the two options back checks the change to 0 and leaves them clear for the next
        // way. The popup box must keep its tick throughout, as these options are not sites and do
        // not take part in its rule.
        change(Box("chkmin"));
        change(Box("chkdontshow"));
        EXPECT_EQ(selection.BoxValue(kChkMin), 0);
        EXPECT_EQ(selection.BoxValue(kChkDontShow), 0);
        EXPECT_EQ(selection.BoxValue("chkpic"), 1);
    }
    // The program's own change shows on screen and runs the rule once: the site boxes it
    // clears come back as no change of their own.
    SetBoxValue(selection, "chkbricklink", 1);
    EXPECT_TRUE(Box("chkbricklink").isChecked());
    EXPECT_FALSE(Box("chkpic").isChecked());
}

TEST_F(MainWindowTest, AccessKeysPressSearchToggleTheMinimiseOptionAndOpenTheMenus) {
    Start();
    // An access key presses its button the way a click animates it, a moment later.
    QTest::keyClick(Focused(), Qt::Key_M, Qt::AltModifier);
    // The event loop runs during this wait, which lets the delayed press take effect; a plain
    // check right after the key could come too early.
    EXPECT_TRUE(QTest::qWaitFor([this] { return selection.BoxValue(kChkMin) == 1; }));
    // No query has been typed, so Search will answer with a warning, and the reply to it must be
    // queued before the key is pressed.
    ModalBoxAnswers::AnswerNext(MessageAnswer::Ok);
    QTest::keyClick(Focused(), Qt::Key_S, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([this] { return Focused() == &SearchBox(); }));
    const auto shown = ModalBoxAnswers::TakeAnswered();
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_EQ(shown.front().text, "Please enter a search query in the search field.");
    EXPECT_EQ(shown.front().title, "Tilmora");
    EXPECT_EQ(shown.front().icon, QMessageBox::Warning);
    EXPECT_EQ(Focused(), &SearchBox());
    // Each menu is closed before the next key, as an open menu would take the following key press
    // for itself.
    for (const auto& [key, menu] : {std::pair{Qt::Key_F, "File"}, {Qt::Key_E, "Edit"}, {Qt::Key_H, "Help"}}) {
        QTest::keyClick(Focused(), key, Qt::AltModifier);
        auto& opened = Find<QMenu>(*window, menu);
        EXPECT_TRUE(QTest::qWaitFor([&opened] { return opened.isVisible(); })) << menu;
        opened.close();
    }
}

TEST_F(MainWindowTest, PopupBoxAloneOpensTheQuickSearchForTheQuery) {
    Start();
    Type("10179");
    QTest::mouseClick(&Box("chkpic"), Qt::LeftButton);
    QTest::keyClick(Focused(), Qt::Key_Return);
    // The popup search goes to the popup opener alone, so the launcher must have received nothing
    // while the opener got one address.
    EXPECT_THAT(launcher.addresses, IsEmpty());
    ASSERT_EQ(popup.addresses.size(), 1U);
    EXPECT_THAT(popup.addresses.front(), testing::HasSubstr("10179"));
}

// `clicks` names the alert dialog's controls in the order they are pressed, and `launches` is the
// number of addresses expected afterwards. Two sites are ticked, so that is 2 when the search goes
// ahead and 0 when it is refused.
struct AlertCase {
    const char* name;
    std::vector<const char*> clicks;
    std::size_t launches;
};

class AlertFlows : public MainWindowTest, public testing::WithParamInterface<AlertCase> {};

TEST_P(AlertFlows, OnlyYesSearchesAndTheBoxTurnsTheQuestionOff) {
    Start();
    SearchTwoSites(GetParam().clicks);
    // This must be an ASSERT, because the lines below index into the list and would read past its
    // end if the launches were fewer.
    ASSERT_EQ(launcher.addresses.size(), GetParam().launches);
    if (GetParam().launches == 2) {
        // Peeron was ticked first, yet BrickLink must be launched first: the order is the
        // catalogue's.
        EXPECT_THAT(launcher.addresses[0], testing::HasSubstr("bricklink"));
        EXPECT_THAT(launcher.addresses[1], testing::HasSubstr("peeron"));
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, AlertFlows,
                         testing::Values(AlertCase{"Yes", {"cmdyes"}, 2}, AlertCase{"No", {"cmdno"}, 0},
                                         AlertCase{"DontShowThenNo", {"chkdontshow", "cmdno"}, 0}),
                         [](const auto& param) { return param.param.name; });

TEST_F(MainWindowTest, AfterDontShowAndNoTheNextSearchAsksNothing) {
    Start();
    SearchTwoSites({"chkdontshow", "cmdno"});
    ASSERT_THAT(launcher.addresses, IsEmpty());
    // A window manager gives the activation back to the main window; the headless platform does not.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == window.get(); }));
    // Both sites are still ticked and no handler is waiting for a dialog this time, so two
    // launches straight after the key press mean that the question was not asked, even though the
    // first answer was No.
    QTest::keyClick(&Box("chkbricklink"), Qt::Key_Return);
    EXPECT_EQ(launcher.addresses.size(), 2U);
}

TEST_F(MainWindowTest, AboutOpensOneBoxThatStaysWhereMovedUntilClosed) {
    Start();
    QAction& about = *window->findChild<QAction*>("About");
    about.trigger();
    QWidget* box = TopLevel("frmAbout");
    ASSERT_NE(box, nullptr);
    // Moving the box makes a second trigger visible: a command that placed the box anew or opened
    // another would change either the position or the pointer compared below.
    box->move(box->pos() + QPoint(40, 30));
    const QPoint moved = box->pos();
    about.trigger();
    EXPECT_EQ(TopLevel("frmAbout"), box);
    EXPECT_EQ(box->pos(), moved);

    QPointer<QWidget> closed(box);
    box->close();
    // No event loop is running here to carry out the box's deferred deletion, so it is carried out
    // by hand. The QPointer then turns null, which shows that the box was deleted and not just
    // hidden.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closed.isNull());
    EXPECT_TRUE(window->isVisible());
    // The old box no longer exists, so the command must create a new one instead of showing the
    // one it had.
    about.trigger();
    EXPECT_NE(TopLevel("frmAbout"), nullptr);
}

// One way of ending the program. `end` gets the window as an argument, since the cases are built
// before any window exists.
struct ExitCase {
    const char* name;
    std::function<void(MainWindow&)> end;
};

class ExitWays : public MainWindowTest, public testing::WithParamInterface<ExitCase> {};

TEST_P(ExitWays, AskOnceSaveOnYesAndEndTheProgramWithItsWindows) {
    WriteFile(files.userFile, "[Tilmora]\nShow Save Confirm=True\nPeeron=True\n");
    Start();
    QTest::keyClick(&SearchBox(), Qt::Key_A, Qt::ControlModifier);
    ASSERT_NE(TopLevel("frmAbout"), nullptr);
    // Changes the settings after they were loaded, so that the "BrickLink=True" looked for in the
    // file can only come from the save at the end.
    QTest::mouseClick(&Box("chkbricklink"), Qt::LeftButton);
    ModalBoxAnswers::AnswerNext(MessageAnswer::Yes);
    // A second answer is queued so that a repeated question would be answered and counted below,
    // giving 2 instead of 1, rather than stay open with nobody to answer it.
    ModalBoxAnswers::AnswerNext(MessageAnswer::Yes);

    EXPECT_TRUE(EndsTheProgram([this] {
        GetParam().end(*window);
        // A close arriving after the end asks nothing more.
        window->close();
    }));

    const auto asked = ModalBoxAnswers::TakeAnswered();
    ASSERT_EQ(asked.size(), 1U);
    EXPECT_EQ(asked.front().text, "Do you want to save your current settings?");
    EXPECT_EQ(asked.front().buttons, ModalBoxButtons::YesNo);
    // The spare answer, left for a question that must not come.
    ModalBoxAnswers::Reset();
    QFile saved(QString::fromStdString(files.userFile.string()));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().contains("BrickLink=True"));
    // Destroys the main window while the fixture lives on, to check that the About box opened
    // earlier does not remain on screen without it.
    window.reset();
    EXPECT_EQ(TopLevel("frmAbout"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Ways, ExitWays,
                         testing::Values(ExitCase{"FileExit",
                                                  [](MainWindow& w) {
                                                      w.findChild<QAction*>("Exit")->trigger();
                                                  }},
                                         ExitCase{"CloseButton",
                                                  [](MainWindow& w) {
                                                      w.close();
                                                  }},
                                         ExitCase{"CtrlX",
                                                  [](MainWindow& w) {
                                                      QTest::keyClick(w.findChild<QLineEdit*>("txtsearch"),
                                                                      Qt::Key_X, Qt::ControlModifier);
                                                  }}),
                         [](const auto& param) { return param.param.name; });

class ExitQuestion : public MainWindowTest, public testing::WithParamInterface<MessageAnswer> {};

TEST_P(ExitQuestion, StaysOpenOnEscapeAndCloseUntilYesSavesOrNoDoesNot) {
    WriteFile(files.userFile, "[Tilmora]\nShow Save Confirm=True\n");
    Start();
    QTest::mouseClick(&Box("chkbricklink"), Qt::LeftButton);
    const MessageAnswer answer = GetParam();
    bool stayedOpen = false;
    // This test works on the real message box, not the answer queue, because the box's own
    // response to Escape and closing is in question. Capturing by reference is sound, as the
    // handler runs inside the EndsTheProgram call below, while these locals still exist.
    WhenModalShown([&](QWidget& box) {
        QTest::keyClick(&box, Qt::Key_Escape);
        box.close();
        // Lets any closing that was merely posted happen now, before the visibility is read;
        // otherwise a box about to vanish could pass as one that stayed.
        QCoreApplication::processEvents();
        stayedOpen = box.isVisible() && window->isVisible();
        auto& question = dynamic_cast<QMessageBox&>(box);
        // The click answers the question at last and lets the waiting close go on.
        question.button(answer == MessageAnswer::Yes ? QMessageBox::Yes : QMessageBox::No)->click();
    });
    EXPECT_TRUE(EndsTheProgram([this] { window->close(); }));
    EXPECT_TRUE(stayedOpen);
    QFile saved(QString::fromStdString(files.userFile.string()));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // Works in both directions: the tick must be in the file after Yes and must be missing after
    // No.
    EXPECT_EQ(saved.readAll().contains("BrickLink=True"), answer == MessageAnswer::Yes);
}

INSTANTIATE_TEST_SUITE_P(Answers, ExitQuestion, testing::Values(MessageAnswer::Yes, MessageAnswer::No),
                         [](const auto& param) { return param.param == MessageAnswer::Yes ? "Yes" : "No"; });

// The texts of the questions and warnings the answer queue answered, in order.
std::vector<std::string> AnsweredTexts() {
    std::vector<std::string> texts;
    // Taking the records also removes them, so each call gives only the texts answered since the
    // call before. The loop over two ways of exit depends on that.
    for (const ModalBoxRequest& request : ModalBoxAnswers::TakeAnswered()) {
        texts.push_back(request.text);
    }
    return texts;
}

const char kSaveQuestion[] = "Do you want to save your current settings?";

TEST_F(MainWindowTest, FailedSaveAtExitKeepsTheProgramOpenUntilTheUserAnswersNo) {
    WriteFile(files.userFile, "[Tilmora]\nShow Save Confirm=True\n");
    const auto unsavable = testing_support::MakeUnsavable(files.userFile);
    Start();
    QTest::mouseClick(&Box("chkbricklink"), Qt::LeftButton);
    const std::string failure = "The settings could not be saved to " + files.userFile.string() + ": " +
                                testing_support::UnsavableReason() + ".";
    // The second way runs on the window that the first one failed to close, so this also shows
    // that a failed exit leaves the program able to ask and try again in full.
    for (const auto& [way, end] : std::vector<std::pair<const char*, std::function<void()>>>{
             {"File > Exit",
              [this] {
                  window->findChild<QAction*>("Exit")->trigger();
              }},
             {"close", [this] {
                  window->close();
              }}}) {
        SCOPED_TRACE(way);
        // Two boxes come in this order: Yes to the question whether to save, then Ok to the
        // message that saving failed.
        ModalBoxAnswers::AnswerNext(MessageAnswer::Yes);
        ModalBoxAnswers::AnswerNext(MessageAnswer::Ok);
        EXPECT_FALSE(EndsTheProgram(end));
        EXPECT_THAT(AnsweredTexts(), ElementsAre(kSaveQuestion, failure));
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(Box("chkbricklink").isChecked());
    }
    // With No there is no attempt to save, so the question comes alone, without a failure message,
    // and the file keeps its old content.
    ModalBoxAnswers::AnswerNext(MessageAnswer::No);
    EXPECT_TRUE(EndsTheProgram([this] { window->findChild<QAction*>("Exit")->trigger(); }));
    EXPECT_THAT(AnsweredTexts(), ElementsAre(kSaveQuestion));
    EXPECT_EQ(testing_support::FileContent(files.userFile), "[Tilmora]\nShow Save Confirm=True\n");
}

// The session manager ends the session: the program goes, as every other program does.
TEST_F(MainWindowTest, FailedSaveAtTheEndOfTheSessionStillEndsTheProgram) {
    WriteFile(files.userFile, "[Tilmora]\nShow Save Confirm=True\n");
    const auto unsavable = testing_support::MakeUnsavable(files.userFile);
    Start();
    ModalBoxAnswers::AnswerNext(MessageAnswer::Yes);
    ModalBoxAnswers::AnswerNext(MessageAnswer::Ok);
    // The answers are the same as for an ordinary exit that fails to save, but here the program
    // must end all the same.
    EXPECT_TRUE(EndsTheProgram([this] { window->EndSession(true); }));
    // The question and the failure message must both still appear; the end of the session does not
    // silence them.
    EXPECT_EQ(AnsweredTexts().size(), 2U);
}

TEST_F(MainWindowTest, FailedSaveNamesTheSettingsFileAndWhatStandsInItsWay) {
    // Below a user's folder whose name is not ASCII, as C:\Users\Jürgen is: the name must come
    // through every conversion of the path whole.
    const std::filesystem::path home = folder.path() / u8"Jürgen";
    std::filesystem::create_directory(home);
    // An ordinary file takes the name that the settings folder needs, so nothing can be created
    // below it and saving must fail.
    const std::filesystem::path blocker = home / "Tilmora";
    WriteFile(blocker, "not a folder");
    // The path has to be changed before Start(), which passes `files` to the window.
    files.userFile = blocker / "Settings.ini";
    Start();
    ModalBoxAnswers::AnswerNext(MessageAnswer::Ok);
    window->findChild<QAction*>("SaveSettings")->trigger();
    const auto shown = ModalBoxAnswers::TakeAnswered();
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_EQ(shown[0].text, "The settings could not be saved to " + files.userFile.string() + ": " +
                                 testing_support::FileInPlaceOfFolderReason(blocker) + ".");
    EXPECT_EQ(shown[0].icon, QMessageBox::Warning);
    EXPECT_EQ(shown[0].title, "Tilmora");
}

TEST_F(MainWindowTest, ExitWithoutTheQuestionEnabledEndsWithoutAskingOrSaving) {
    Start();
    EXPECT_TRUE(EndsTheProgram([this] { window->close(); }));
    // The user's file is empty and so does not turn the question on. No answer is queued, and the
    // file must still be empty afterwards.
    EXPECT_THAT(ModalBoxAnswers::TakeAnswered(), IsEmpty());
    EXPECT_EQ(testing_support::FileContent(files.userFile), "");
}

TEST_F(MainWindowTest, FirstStartShowsTheDefaultsAndSavesNothingUnasked) {
    // A missing file is a different case from the empty one that SetUp writes: here the defaults
    // apply, and Brickset and Peeron start ticked.
    std::filesystem::remove(files.userFile);
    Start();
    for (const char* box : {"chkbrickset", "chkpeeron"}) {
        EXPECT_TRUE(Box(box).isChecked()) << box;
    }
    EXPECT_TRUE(EndsTheProgram([this] { window->close(); }));
    // Ending the program must not create the user's file. If it did, the next start would no
    // longer count as the first.
    EXPECT_FALSE(std::filesystem::exists(files.userFile));
}

#if defined(__linux__)
// Hands the run on to the system's launcher and notes what each start did, through the
// window operations it calls: how long it took, its wait included (up to the window's focus,
// which ends each start), and the whole waits of the run after it.
class NotingLauncher : public UrlLauncher {
public:
    struct Launch {
        // Measured from the end of the start before, or from the beginning of the run for the
        // first one.
        qint64 milliseconds;
        // A running total, not this start's own share: if only the first of three starts sat out a
        // wait, the three entries read 1, 1, 1.
        int wholeWaits;
    };

    explicit NotingLauncher(std::chrono::milliseconds bound)
        : system_(MakeSystemBrowserLauncher(bound)) {}

    void LaunchUrls(const std::vector<std::string>& addresses, LauncherUi& ui) override {
        // A new wrapper for each run sets the clock and the count of waits back to zero, while
        // `launches` keeps growing over all runs of this launcher.
        NotingUi noting(ui, launches);
        system_->LaunchUrls(addresses, noting);
    }

    std::vector<Launch> launches;

private:
    class NotingUi : public LauncherUi {
    public:
        NotingUi(LauncherUi& ui, std::vector<Launch>& launches)
            : ui_(ui)
            , launches_(launches) {
            clock_.start();
        }
        void ShowMessage(const Failure& failure) override { ui_.ShowMessage(failure); }
        void ProcessPendingEvents() override { ui_.ProcessPendingEvents(); }
        void FocusMainWindow() override {
            // restart() returns the time since the last start and sets the clock to zero in one
            // step, so no time is lost between entries. Focusing the window happens afterwards and
            // therefore counts towards the next start.
            launches_.push_back({clock_.restart(), wholeWaits_});
            ui_.FocusMainWindow();
        }
        bool WaitForProcess(const ProcessStart& started, std::chrono::milliseconds cap) override {
            const bool answered = ui_.WaitForProcess(started, cap);
            // A false result means that the wait ended without an answer from the process, and
            // that is what counts as a whole wait.
            wholeWaits_ += answered ? 0 : 1;
            return answered;
        }
        bool RunAside(std::function<void()> work, std::chrono::milliseconds bound) override {
            return ui_.RunAside(std::move(work), bound);
        }
        bool Ending() const override { return ui_.Ending(); }

    private:
        LauncherUi& ui_;
        std::vector<Launch>& launches_;
        QElapsedTimer clock_;
        int wholeWaits_ = 0;
    };

    std::unique_ptr<UrlLauncher> system_;
};

// The whole launch, GIO's included, into a handler whose every start keeps
// running and shows no window: the recording stub, then a pause longer than
// any wait. The launcher's bound is short here, so the run takes seconds. Linux only: the
// handler is a private desktop's, found by GIO; the Windows build's launch is tested
// in the installed program's end-to-end test.
class KeptProcessesTest : public MainWindowTest {
public:
    // GIO reads the desktop's folders once per process: one desktop serves every test here.
    static void SetUpTestSuite() {
        desktop = std::make_unique<testing_support::BrowserFixture>();
        desktop->ApplyToThisProcess();
        // After the script, `sh -c` takes its next argument as $0 and the one after it as $1: the
        // recording stub and the address in place of %u. The stub notes the start, then exec turns
        // the shell itself into the sleep, so the started process lives on for 8 seconds, well
        // past the bound of 2.
        desktop->RegisterBrowser("sh -c '\"$0\" \"$1\"; exec sleep 8' " +
                                 testing_support::BrowserFixture::RecordingBrowser() + " %u");
    }
    static void TearDownTestSuite() { desktop.reset(); }

    void SetUp() override {
        // The base class writes the settings files, which must exist before the window is built.
        // The window is built here and not by Start(), because Start() would give it the launcher
        // that merely records. These tests must not call Start() for the same reason.
        MainWindowTest::SetUp();
        window = std::make_unique<MainWindow>(
            MainWindowParts{selection, files, notingLauncher, hosts, popup, CommonLayoutFactor()});
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        CheckAllSites(selection);
        // With every site ticked, the alert dialog would otherwise stop the search and wait for an
        // answer.
        SetBoxValue(selection, kChkDontShow, 1);
        Type("10179");
    }

    // The stubs' starts, each case in a record file of its own: stubs a failed case left
    // running still write to its file, not to the next case's.
    std::size_t RecordedStarts() const { return recording.Records().size(); }

    static inline std::unique_ptr<testing_support::BrowserFixture> desktop;
    // Long enough to tell a full wait from a quick start, and far shorter than the handler's 8
    // seconds, so the handler never ends within the first wait.
    static constexpr std::chrono::milliseconds kBound{2000};
    testing_support::ArgvRecording recording;
    NotingLauncher notingLauncher{kBound};
};

TEST_F(KeptProcessesTest, EverySiteWaitsItsBoundOnceWhileTheWindowAnswersAndIgnoresASecondSearch) {
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longestGap = 0;
    int ticks = 0;
    int busyTicks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        // Keeps the longest pause between two ticks. The timer can fire only while events are
        // being processed, so a wait that blocked the window would show up here as a gap of its
        // own length.
        longestGap = std::max(longestGap, clock.elapsed() - last);
        last = clock.elapsed();
        busyTicks += window->cursor().shape() == Qt::BusyCursor ? 1 : 0;
        // The tenth tick comes after about 500 ms, at 50 ms a tick, and so falls within the first
        // wait of 2000 ms, while the run is surely going on.
        if (++ticks == 10) {
            // A second Enter, and a click, while the run goes on.
            QTest::keyClick(&SearchBox(), Qt::Key_Return);
            EXPECT_EQ(Focused(), &SearchBox());
            QTest::mouseClick(&Find<QPushButton>(*window, "cmdView"), Qt::LeftButton);
        }
    });
    ticker.start(50);
    clock.start();
    // This call returns only when the whole run is over. The ticks in between come from the events
    // that the run processes while it waits.
    QTest::keyClick(&SearchBox(), Qt::Key_Return);
    ticker.stop();

    // One whole wait, then the rest without waiting.
    const auto& launches = notingLauncher.launches;
    ASSERT_EQ(launches.size(), BuiltInSites().size());
    std::vector<int> wholeWaits;
    for (const auto& launch : launches) {
        wholeWaits.push_back(launch.wholeWaits);
    }
    // Each entry is the total so far, so equal entries from the first to the last mean that the
    // waiting was all done at the first start and none was added later.
    EXPECT_EQ(wholeWaits, std::vector<int>(BuiltInSites().size(), kWholeWaitsPerRun));
    EXPECT_GE(launches[0].milliseconds, kBound.count());
    for (std::size_t i = 1; i < launches.size(); ++i) {
        EXPECT_LT(launches[i].milliseconds, kBound.count()) << "launch " << i + 1 << " sat out a wait";
    }
    // The window answered all along: a wait that held it up would leave a gap as long as itself.
    EXPECT_LT(longestGap, kBound.count() / 2);
    EXPECT_EQ(busyTicks, ticks);
    EXPECT_EQ(window->cursor().shape(), Qt::ArrowCursor);
    EXPECT_TRUE(Find<QPushButton>(*window, "cmdView").isEnabled());
    // The stubs are separate processes and may write their records after the run has ended, so
    // they get up to 10 seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return RecordedStarts() >= BuiltInSites().size(); }, 10000));
    // The wait above ends as soon as enough starts are recorded. This pause leaves time for a
    // surplus one, caused by the second Enter or the click, to appear before the exact count.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(RecordedStarts(), BuiltInSites().size());
}

TEST_F(KeptProcessesTest, ExitDuringARunEndsItAtOnce) {
    QElapsedTimer clock;
    // Set before the search begins, because the key press below does not return until the run
    // ends. After 300 ms the first wait of 2000 ms is still going on, and the exit command arrives
    // in the middle of it.
    QTimer::singleShot(300, [this] { window->findChild<QAction*>("Exit")->trigger(); });
    EXPECT_TRUE(EndsTheProgram([&] {
        clock.start();
        QTest::keyClick(&SearchBox(), Qt::Key_Return);
    }));
    // Well before the first wait would have run out.
    EXPECT_LT(clock.elapsed(), kBound.count());
    // The first start is still noted, as its wait was cut short and it finished; no other site may
    // follow it.
    EXPECT_EQ(notingLauncher.launches.size(), 1U);
    // Gives a second start, if there were one, time to write its record before the count is taken.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(RecordedStarts(), 1U);
}

#endif

} // namespace
} // namespace tilmora
