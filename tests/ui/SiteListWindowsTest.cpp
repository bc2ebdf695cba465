// SPDX-License-Identifier: GPL-3.0-or-later
// The windows with a list of the user's: the main window's grid at any length, and the
// Sites window that edits the list.
#include "FileText.h"
#include "Find.h"
#include "IniValue.h"
#include "RecordingLauncher.h"
#include "TempFolder.h"
#include "TestApplication.h"
#include "UnsavableFile.h"
#include "settings/IniText.h"
#include "settings/KeywordSettings.h"
#include "ui/LayoutFactor.h"
#include "ui/MainWindow.h"
#include "ui/ModalBox.h"
#include "ui/SitesWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tilmora {
namespace {

using testing_support::FileContent;
using testing_support::Find;
using testing_support::ReadIniValue;
using testing_support::RecordingLauncher;
using testing_support::WriteFile;

// Checks how a site list of varying length is laid out in the main window, and how the Sites
// window edits and saves it. The tests write a settings file first, then open a window on it,
// since the list is read when the window opens. Controls are found by object name or accessible
// name and driven with clicks and keys. Results are read from the widgets, the saved file, the
// shared selection or the addresses the launcher recorded. Message boxes are answered from a queue
// filled before the step that raises them.
class NoPopup : public PopupOpener {
public:
    void OpenQuickSearchPopup(const std::string& /*address*/) override {}
};

// The built-in sites, then the user's "Site 16", "Site 17", ... up to `count` in all.
std::string SitesSection(std::size_t count) {
    std::string text = "[Sites]\n";
    for (std::size_t at = 0; at < count; ++at) {
        // With 15 built-in sites, a count of 30 gives those 15 and then "Site 16" to "Site 30". A
        // count of 15 gives the built-in list alone.
        if (at < BuiltInSites().size()) {
            text += BuiltInSites()[at].key + "=" + BuiltInSites()[at].address + "\n";
        } else {
            const std::string n = std::to_string(at + 1);
            text += "Site " + n + "=https://site" + n + ".example/?q=%s\n";
        }
    }
    return text;
}

// The site boxes in list order, the popup's last.
std::vector<QCheckBox*> SiteBoxes(const MainWindow& window, const SiteList& sites) {
    std::vector<QCheckBox*> boxes;
    for (const SearchSite& site : sites) {
        // The result follows the order of `sites`, so that list must be the one the window was
        // built from. The popup's box makes the result one longer than the list.
        boxes.push_back(&Find<QCheckBox>(window, QString::fromStdString(site.boxName)));
    }
    boxes.push_back(&Find<QCheckBox>(window, "chkpic"));
    return boxes;
}

class SiteListWindows : public UiTest {
protected:
    std::unique_ptr<MainWindow> Open() {
        // Each window opened in a test works on the same fixture selection, so opening another
        // after rewriting the settings file replaces the list that selection.Sites() returns.
        return std::make_unique<MainWindow>(
            MainWindowParts{selection, files, launcher, hosts, popup, factor});
    }

    // Members are initialised in the order they are declared, and `files` takes its paths from
    // `folder`, so the folder has to stay above it.
    testing_support::TempFolder folder;
    SettingsFiles files{folder.path() / "Settings.ini", folder.path() / "Default.ini"};
    SearchSelection selection;
    RecordingLauncher launcher;
    HostTable hosts;
    NoPopup popup;
    double factor = CommonLayoutFactor();
};

// Run at QT_SCALE_FACTOR=2 and in every language too (see CMakeLists.txt).
TEST_F(SiteListWindows, ThirtySitesTakeMoreRowsOfTheSameGridAndFitTheScreen) {
    const auto builtIn = Open();
    const std::vector<QCheckBox*> builtInBoxes = SiteBoxes(*builtIn, BuiltInSites());
    // Boxes 0 and 4 are the first and last of the five rows in the first column, four pitches
    // apart. Dividing over four rows cuts the rounding error of a single pitch to a quarter.
    const double rowPitch = (builtInBoxes[4]->y() - builtInBoxes[0]->y()) / 4.0;

    WriteFile(files.userFile, SitesSection(BuiltInSites().size()));
    const auto sameList = Open();
    EXPECT_EQ(sameList->size(), builtIn->size()) << "a [Sites] of the built-in list changes nothing";

    constexpr std::size_t kSites = 30;
    WriteFile(files.userFile, SitesSection(kSites));
    const auto thirty = Open();
    ASSERT_EQ(selection.Sites().size(), kSites);
    const std::vector<QCheckBox*> boxes = SiteBoxes(*thirty, selection.Sites());
    const int rows = static_cast<int>(kSites / 3);
    for (std::size_t at = 0; at < kSites; ++at) {
        SCOPED_TRACE("site " + std::to_string(at + 1));
        // The grid fills down each column before starting the next. With 30 sites there are 10
        // rows, so index 13 belongs in column 1, row 3.
        const int column = static_cast<int>(at) / rows;
        const int row = static_cast<int>(at) % rows;
        // The built-in grid has five rows, so its columns start at boxes 0, 5 and 10. The longer
        // list must keep those same three left edges.
        EXPECT_EQ(boxes[at]->x(), builtInBoxes[static_cast<std::size_t>(column) * 5]->x());
        if (row < 5) {
            EXPECT_EQ(boxes[at]->y(), builtInBoxes[static_cast<std::size_t>(row)]->y());
        } else {
            // Each row a pitch below the one before: rounded pixels, against a pitch taken
            // from rounded pixels, differ by up to 1.25.
            EXPECT_NEAR(boxes[at]->y() - boxes[at - 1]->y(), rowPitch, 1.25);
        }
        EXPECT_TRUE(boxes[at]->parentWidget()->rect().contains(boxes[at]->geometry()));
    }
    const QGroupBox& frame = Find<QGroupBox>(*thirty, "Frame1");
    EXPECT_TRUE(frame.rect().contains(boxes.back()->geometry())) << "the popup box stays inside the frame";
    // Box rows - 1 is the bottom of the first column, so the popup's box has to lie below the full
    // grid.
    EXPECT_GT(boxes.back()->y(), boxes[static_cast<std::size_t>(rows) - 1]->y());
    EXPECT_EQ(thirty->width(), builtIn->width());
    // Label1 moves down by as much as the rows above it grew. The window must grow by the same
    // amount, give or take a pixel of rounding, so nothing else is stretched.
    EXPECT_NEAR(thirty->height() - builtIn->height(),
                Find<QLabel>(*thirty, "Label1").y() - Find<QLabel>(*builtIn, "Label1").y(), 1);
    for (const QWidget* control : thirty->findChildren<QCheckBox*>()) {
        EXPECT_GE(control->width(), control->sizeHint().width() - 2) << control->objectName().toStdString();
    }
    if (thirty->devicePixelRatioF() == 1.0) {
        // Room for the title bar and a desktop panel above the window itself.
        constexpr int kTitleAndPanel = 80;
        EXPECT_LE(thirty->width(), 1280);
        // With 80 pixels set aside, the window itself may be at most 720 high, the same limit the
        // Sites window is held to.
        EXPECT_LE(thirty->height() + kTitleAndPanel, 800);
    }
}

TEST_F(SiteListWindows, PastThirtySitesTheFrameScrollsAndTabStillFollowsTheList) {
    WriteFile(files.userFile, SitesSection(30));
    // This window is a temporary that is gone at the end of the statement; just its size is kept,
    // as the largest the main window should reach.
    const QSize thirty = Open()->size();
    WriteFile(files.userFile, SitesSection(40));
    const auto window = Open();
    EXPECT_EQ(window->size(), thirty);
    const auto& scroll = Find<QScrollArea>(*window, "SiteRows");
    const std::vector<QCheckBox*> boxes = SiteBoxes(*window, selection.Sites());
    EXPECT_TRUE(scroll.widget()->isAncestorOf(boxes.front()));
    // The last entry is the popup's box, so the last site is the one before it: index 39 of 41 for
    // forty sites.
    EXPECT_TRUE(scroll.widget()->isAncestorOf(boxes[boxes.size() - 2]));
    EXPECT_GT(scroll.widget()->height(), scroll.viewport()->height());

    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // The walk starts on the button just ahead of the first site box in the tab order, so the
    // first Tab must land on boxes[0].
    Find<QPushButton>(*window, "cmdView").setFocus();
    for (QCheckBox* box : boxes) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), box) << box->objectName().toStdString();
    }
    // The focused box is scrolled into sight.
    const QPoint last = boxes[boxes.size() - 2]->mapTo(scroll.viewport(), QPoint(0, 0));
    EXPECT_TRUE(scroll.viewport()->rect().contains(last));

    CheckAllSites(selection);
    EXPECT_TRUE(
        std::ranges::all_of(boxes.begin(), boxes.end() - 1, [](QCheckBox* box) { return box->isChecked(); }));
    CountSelectedSites(selection);
    // The popup's box is not counted as a site: 41 boxes, 40 sites.
    EXPECT_EQ(selection.siteCount, 40);
    // Ticking the popup's box must clear the ticks of the sites.
    boxes.back()->click();
    EXPECT_TRUE(std::ranges::none_of(boxes.begin(), boxes.end() - 1,
                                     [](QCheckBox* box) { return box->isChecked(); }));
}

TEST_F(SiteListWindows, RefusedLinesAreNamedWithTheirReasonsInOneMessageOnceTheWindowIsUp) {
    // The first line is good. Gopher has a scheme that is not accepted, and "peeron" repeats the
    // first name, as names are compared without regard to case. One site is left.
    WriteFile(files.userFile,
              "[Sites]\nPeeron=http://www.peeron.com/?q=%s\nGopher=gopher://x/\npeeron=http://x/\n");
    ModalBoxAnswers::AnswerNext(MessageAnswer::Ok);
    const auto window = Open();
    EXPECT_TRUE(ModalBoxAnswers::TakeAnswered().empty()) << "not before the window is shown";
    window->show();
    // The box comes up from the event loop some time after show(), so the test waits until the
    // queued answer has been used.
    ASSERT_TRUE(QTest::qWaitFor([] { return ModalBoxAnswers::Unused() == 0; }));
    const auto shown = ModalBoxAnswers::TakeAnswered();
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_EQ(shown[0].text,
              "These lines of the site list in " + files.userFile.string() +
                  " were left out:\n\nGopher=gopher://x/\nThe address must start with http:// or "
                  "https://.\n\npeeron=http://x/\nAnother site has this name.");
    EXPECT_EQ(shown[0].icon, QMessageBox::Warning);
    EXPECT_EQ(selection.Sites().size(), 1U);
}

// Row `at` of the Sites window: its name, address and problem, and its buttons.
struct RowControls {
    QLineEdit* caption;
    QLineEdit* address;
    QLineEdit* keywords;
    QLabel* problem;
    QPushButton* up;
};

RowControls RowOf(const SitesWindow& window, int at) {
    const QString place = QString::number(at + 1);
    // Starts with every pointer null, so a control that is not found stays null. The widgets
    // belong to the window, and the pointers hold good only while that row exists.
    RowControls row{};
    for (QLineEdit* edit : window.findChildren<QLineEdit*>()) {
        // Accessible names count from 1 while `at` counts from 0, so row 0 is looked up as "Name
        // of site 1".
        if (edit->accessibleName() == "Name of site " + place) {
            row.caption = edit;
        } else if (edit->accessibleName() == "Address of site " + place) {
            row.address = edit;
        } else if (edit->accessibleName() == "Keywords of site " + place) {
            row.keywords = edit;
        }
    }
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        if (button->accessibleName() == "Move site " + place + " up") {
            row.up = button;
        }
    }
    if (row.caption != nullptr) {
        // The problem label has the same object name on each row, so it is searched for under this
        // row's own parent widget, not in the whole window.
        row.problem = row.caption->parentWidget()->findChild<QLabel*>("lblProblem");
    }
    return row;
}

int RowCount(const SitesWindow& window) {
    int count = 0;
    // Counting stops at the first number with no name field, so this relies on rows being numbered
    // without gaps.
    while (RowOf(window, count).caption != nullptr) {
        ++count;
    }
    return count;
}

QPushButton& OkButton(const SitesWindow& window) {
    return *window.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
}

// Run in every language too (see CMakeLists.txt).
TEST_F(SiteListWindows, SitesWindowFitsTheScreenWithEveryControlNamedAndNoCaptionClipped) {
    WriteFile(files.userFile, SitesSection(30));
    const auto main = Open();
    SitesWindow window(selection.Sites(), files, main.get());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_LE(window.width(), 1280);
    EXPECT_LE(window.height(), 720);
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        // Controls that cannot take the focus, or that would not be visible with the window, need
        // no name here.
        if (control->focusPolicy() == Qt::NoFocus || !control->isVisibleTo(&window)) {
            continue;
        }
        const auto* button = qobject_cast<const QPushButton*>(control);
        // A button may be named by its own text; another control that takes the focus must have an
        // accessible name.
        EXPECT_FALSE(control->accessibleName().isEmpty() && (button == nullptr || button->text().isEmpty()))
            << control->objectName().toStdString();
        if (button != nullptr) {
            EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString();
        }
    }
    EXPECT_NE(window.windowTitle(), "");
}

TEST_F(SiteListWindows, BadInputShowsOnItsRowAsTypedAndOkWaitsUntilItIsMended) {
    SitesWindow window(BuiltInSites(), files, nullptr);
    window.show();
    window.activateWindow();
    // QApplication::focusWidget() is null while no window of the program is active, so the focus
    // check further down needs an active window and not just an exposed one.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(RowCount(window), static_cast<int>(BuiltInSites().size()));
    EXPECT_TRUE(OkButton(window).isEnabled());
    QTest::mouseClick(&Find<QPushButton>(window, "cmdAdd"), Qt::LeftButton);
    const int added = RowCount(window) - 1;
    ASSERT_EQ(added, static_cast<int>(BuiltInSites().size()));
    // The controls are looked up after the click because the row does not exist before it. The
    // same row is then used for each of the following steps.
    const RowControls row = RowOf(window, added);
    EXPECT_EQ(QApplication::focusWidget(), row.caption);
    EXPECT_FALSE(OkButton(window).isEnabled());
    EXPECT_EQ(row.problem->text(), "The name is empty.");

    QTest::keyClicks(row.caption, "Peeron");
    // The address is still empty too, but the row shows one problem at a time and the name's comes
    // first.
    EXPECT_EQ(row.problem->text(), "Another site has this name.");
    row.caption->clear();
    QTest::keyClicks(row.caption, "Rebrickable");
    // The name is now good, so the empty address is the next thing reported.
    EXPECT_EQ(row.problem->text(), "The address names no host.");
    QTest::keyClicks(row.address, "rebrickable.com/search/?q=%s&x=%s");
    EXPECT_EQ(row.problem->text(), "The address may hold %s only once.");
    EXPECT_TRUE(row.problem->isVisibleTo(&window));
    EXPECT_FALSE(OkButton(window).isEnabled());
    row.address->setText("https://rebrickable.com/search/?q=%s");
    EXPECT_FALSE(row.problem->isVisibleTo(&window));
    EXPECT_TRUE(OkButton(window).isEnabled());
}

TEST_F(SiteListWindows, OkWritesTheListAtOnceAndLeavesTheTicksOnDiskAsTheyAre) {
    // The comment, the CRLF line ends and the uneven spaces around "=" are there to show whether
    // saving rewrites lines it has no need to touch.
    const std::string ticks = "; mine\r\n[Tilmora]\r\nPeeron=True\r\nLugnet Popup = False\r\n";
    WriteFile(files.userFile, ticks);
    SitesWindow window(BuiltInSites(), files, nullptr);
    window.show();
    // Peeron, the last, moves up past MISBI; a site of the user's goes to the end.
    RowOf(window, static_cast<int>(BuiltInSites().size()) - 1).up->click();
    QTest::mouseClick(&Find<QPushButton>(window, "cmdAdd"), Qt::LeftButton);
    // The new row comes after the 15 built-in ones, so its index equals their count.
    const RowControls row = RowOf(window, static_cast<int>(BuiltInSites().size()));
    row.caption->setText("Rebrickable");
    row.address->setText("https://rebrickable.com/search/?q=%s");
    OkButton(window).click();
    EXPECT_EQ(window.result(), QDialog::Accepted);

    const std::string saved = FileContent(files.userFile);
#ifdef _WIN32
    // The system's profile calls write every line in their own form, the values kept.
    EXPECT_EQ(ReadIniValue(saved, "Tilmora", "Peeron"), "True");
    EXPECT_EQ(ReadIniValue(saved, "Tilmora", "Lugnet Popup"), "False");
#else
    // The old text must still open the file byte for byte, with the site list written after it.
    EXPECT_EQ(saved.substr(0, ticks.size()), ticks);
#endif
    const auto lines = ReadIniSection(saved, "Sites");
    ASSERT_TRUE(lines.has_value());
    ASSERT_EQ(lines->size(), BuiltInSites().size() + 1);
    // Of 16 lines, Peeron is now at index 13 and MISBI at 14, the reverse of the built-in order,
    // and the added site is last at 15.
    EXPECT_EQ((*lines)[lines->size() - 3].key, "Peeron");
    EXPECT_EQ((*lines)[lines->size() - 2].key, "MISBI");
    EXPECT_EQ(lines->back().key, "Rebrickable");
    EXPECT_EQ(window.Sites().back().caption, "Rebrickable");
}

// The keywords of both files on their sites' rows, edited, bad words refused on their row,
// and OK's [Keywords]: each word once with its sites in the list's order, a default word
// that no row has any more emptied, the ticks left as they are.
TEST_F(SiteListWindows, KeywordsShowOnTheirRowsAndOkWritesThemInTheListsOrder) {
    // "bs" is in both files with different sites, "old" in the default file alone and "shops" in
    // the user's alone, which covers the three ways a word can reach a row.
    WriteFile(files.defaultFile, "[Keywords]\nbs=Brickset\nold=Peeron\n");
    WriteFile(files.userFile, "[Tilmora]\nPeeron=True\n[Keywords]\nbs=Bricklink\nshops=Ebay Germany,Ebay\n");
    SitesWindow window(BuiltInSites(), files, nullptr);
    window.show();
    const auto row = [&window](std::string_view key) {
        const auto found =
            std::ranges::find_if(BuiltInSites(), [key](const SearchSite& site) { return site.key == key; });
        // A key's place in the built-in list serves as its row number, which holds because this
        // test moves no row. An unknown key would give the number after the last row, whose
        // controls are null.
        return RowOf(window, static_cast<int>(found - BuiltInSites().begin()));
    };
    EXPECT_EQ(row("Bricklink").keywords->text(), "bs");
    EXPECT_EQ(row("Brickset").keywords->text(), "") << "the user's word takes the default one's place";
    EXPECT_EQ(row("Ebay").keywords->text(), "shops");
    EXPECT_EQ(row("Ebay Germany").keywords->text(), "shops");
    EXPECT_EQ(row("Peeron").keywords->text(), "old");

    const RowControls lego = row("Lego");
    // Each of these must be refused on the row itself; ", ," has separators but no word at all.
    for (const char* bad : {"shops x=y", "[lg", "lg]", ", ,", "shops ;lg"}) {
        lego.keywords->setText(bad);
        EXPECT_TRUE(lego.problem->isVisibleTo(&window)) << bad;
        EXPECT_FALSE(OkButton(window).isEnabled()) << bad;
    }
    // Commas and spaces both part the words, and "lg" and "LG" count as one, so the row adds Lego
    // to "shops" and makes a single new word "lg".
    lego.keywords->setText("shops, lg LG");
    EXPECT_FALSE(lego.problem->isVisibleTo(&window));
    EXPECT_TRUE(OkButton(window).isEnabled());
    row("Peeron").keywords->clear();
    OkButton(window).click();
    EXPECT_EQ(window.result(), QDialog::Accepted);

    const std::string saved = FileContent(files.userFile);
    EXPECT_EQ(ReadIniValue(saved, "Tilmora", "Peeron"), "True");
    const auto lines = ReadIniSection(saved, "Keywords");
    ASSERT_TRUE(lines.has_value());
    // Ebay now precedes Ebay Germany, though the user's file had them the other way round. "old"
    // is written with no sites because the default file still gives it to Peeron, and leaving it
    // out would bring that back.
    const std::vector<std::pair<std::string, std::string>> expected{
        {"bs", "Bricklink"}, {"shops", "Ebay,Ebay Germany,Lego"}, {"lg", "Lego"}, {"old", ""}};
    ASSERT_EQ(lines->size(), expected.size()) << saved;
    for (std::size_t at = 0; at < expected.size(); ++at) {
        EXPECT_EQ((*lines)[at].key, expected[at].first);
        EXPECT_EQ((*lines)[at].value, expected[at].second);
    }
    // Loads both files afresh, so this tests what a later start would read and not what the window
    // holds in memory.
    const KeywordTable table = LoadKeywords(files, BuiltInSites()).table;
    EXPECT_FALSE(table.Match("old 1")) << "the emptied default word no longer applies";
    EXPECT_EQ(table.Match("shops 1")->keys, (SiteKeys{"Ebay", "Ebay Germany", "Lego"}));
}

TEST_F(SiteListWindows, RestoreBringsTheBuiltInSitesBack) {
    // Two sites, out of their usual order and one with a changed address, so that the restore has
    // a length, an order and a value to put right.
    SiteList two{BuiltInSites()[4], BuiltInSites()[2]};
    two[0].address = "https://brickset.com/sets?query=%s";
    SitesWindow window(two, files, nullptr);
    window.show();
    ASSERT_EQ(RowCount(window), 2);
    QTest::mouseClick(&Find<QPushButton>(window, "cmdRestore"), Qt::LeftButton);
    ASSERT_EQ(RowCount(window), static_cast<int>(BuiltInSites().size()));
    for (std::size_t at = 0; at < BuiltInSites().size(); ++at) {
        EXPECT_EQ(RowOf(window, static_cast<int>(at)).address->text().toStdString(),
                  BuiltInSites()[at].address);
    }
    OkButton(window).click();
    EXPECT_EQ(window.Sites(), BuiltInSites());
}

TEST_F(SiteListWindows, AFailedWriteIsShownAndTheWindowStaysOpen) {
    WriteFile(files.userFile, "[Tilmora]\nPeeron=True\n");
    // The content is written first, since the file is not to be savable afterwards. The result is
    // kept in a variable so that it lives through the click and the checks.
    const auto unsavable = testing_support::MakeUnsavable(files.userFile);
    SitesWindow window(BuiltInSites(), files, nullptr);
    window.show();
    ModalBoxAnswers::AnswerNext(MessageAnswer::Ok);
    OkButton(window).click();
    // No waiting is needed: the failure is reported within the click itself.
    const auto shown = ModalBoxAnswers::TakeAnswered();
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_EQ(shown[0].text, "The settings could not be saved to " + files.userFile.string() + ": " +
                                 testing_support::UnsavableReason() + ".");
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(FileContent(files.userFile), "[Tilmora]\nPeeron=True\n");
}

TEST_F(SiteListWindows, ASiteAddedInTheWindowIsShownTickedAndSearched) {
    const auto window = Open();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // Registered before the action is triggered, so that it is ready when the Sites window opens
    // as a modal dialog.
    WhenModalShown([](QWidget& shown) {
        auto& sites = dynamic_cast<SitesWindow&>(shown);
        QTest::mouseClick(&Find<QPushButton>(sites, "cmdAdd"), Qt::LeftButton);
        const RowControls row = RowOf(sites, RowCount(sites) - 1);
        row.caption->setText("Rebrickable");
        row.address->setText("https://rebrickable.com/search/?q=%s");
        // Peeron is last in the built-in list, so one step up puts the new site just before it.
        RowOf(sites, RowCount(sites) - 1).up->click();
        OkButton(sites).click();
    });
    window->findChild<QAction*>("EditSites")->trigger();
    // Once the edited list has reached the shared selection, it holds 16 sites and the main
    // window's boxes can be looked up.
    ASSERT_TRUE(QTest::qWaitFor([this] { return selection.Sites().size() == BuiltInSites().size() + 1; }));
    auto& added = Find<QCheckBox>(*window, "site:Rebrickable");
    EXPECT_EQ(added.text(), "Rebrickable");
    added.click();
    Find<QCheckBox>(*window, "chkpeeron").click();
    Find<QLineEdit>(*window, "txtsearch").setText("10179");
    SetBoxValue(selection, kChkDontShow, 1);
    Find<QPushButton>(*window, "cmdView").click();
    // Both ticked sites are opened in list order, Rebrickable ahead of Peeron, each with the
    // search text in place of its %s.
    EXPECT_EQ(launcher.addresses,
              (std::vector<std::string>{"https://rebrickable.com/search/?q=10179",
                                        "http://www.peeron.com/cgi-bin/invcgis/psearch?query=10179"}));
}

} // namespace
} // namespace tilmora
