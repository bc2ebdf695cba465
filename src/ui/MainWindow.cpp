// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MainWindow.h"

#include "browserwait/BrowserWait.h"
#include "generated/ProgramVersion.h"
#include "geometry/CentreOnScreen.h"
#include "geometry/TwipLayout.h"
#include "icon/ProgramIcon.h"
#include "search/NamedSiteSearch.h"
#include "search/SearchAddress.h"
#include "search/SearchRun.h"
#include "settings/KeywordSettings.h"
#include "settings/SettingsLoadSave.h"
#include "settings/SettingsStartup.h"
#include "settings/SiteListSettings.h"
#include "ui/AboutBox.h"
#include "ui/AlertDialog.h"
#include "ui/AsideWork.h"
#include "ui/FailureText.h"
#include "ui/HelpBoxes.h"
#include "ui/ModalBox.h"
#include "ui/SaveFailureText.h"
#include "ui/SearchBox.h"
#include "ui/SiteProblemText.h"
#include "ui/SitesWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace tilmora {

namespace {

// The site boxes' grid inside Frame1: three columns, filled column by column in list
// order, of five rows or as many more as the list needs, then the popup box on a row of
// its own. Past kMostShownRows the rows scroll inside the frame.
constexpr int kColumnLefts[] = {120, 1440, 2880};
constexpr int kColumnCount = static_cast<int>(std::size(kColumnLefts));
constexpr int kFirstRowTop = 240;
constexpr int kRowPitch = 240;
constexpr int kLeastRows = 5;
constexpr int kMostShownRows = 10;
constexpr int kPopupGap = 120; // between the last row's top edge and the popup's, past the pitch
// The scrolled rows' area: inside the frame's border, the columns' lefts kept.
constexpr int kScrollLeft = 60;
constexpr int kScrollWidth = 4130;

int GridRows(std::size_t siteCount) {
    const int needed = static_cast<int>((siteCount + kColumnCount - 1) / kColumnCount);
    return std::max(kLeastRows, needed);
}

// Twips that the frame and everything below it grow by for a list of this length.
int GrowthFor(std::size_t siteCount) {
    return (std::min(GridRows(siteCount), kMostShownRows) - kLeastRows) * kRowPitch;
}

// Boxes side by side take the height of the row's tallest: a box centres its indicator in its
// height, and two heights a pixel apart would put the indicators of one row a pixel apart.
int RowHeight(const SiteList& sites, int rows, int row) {
    int height = 0;
    for (std::size_t at = static_cast<std::size_t>(row); at < sites.size();
         at += static_cast<std::size_t>(rows)) {
        height = std::max(height, sites[at].boxHeight);
    }
    return height;
}

// The client area in twips, without the menu bar, whose height the constructor adds in pixels.
// Frame1, 4250 wide from the left edge, runs 5 twips past it.
constexpr int kClientWidth = 4245;
constexpr int kClientHeight = 3045;
// The rule under the menu bar runs past the right edge of the client area.
constexpr int kRuleWidth = 4320;
constexpr int kSecondRuleTop = 10;

// The length goes along because a string_view need not end in a null.
QString FromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The name is more than a label: BoxValueChanged finds a check box by it, and a site box's toggle
// sends it to the selection, so it must be the selection's own name for that box. Returns the
// control so that it can wrap a new expression.
template <typename Control> Control* Named(Control* control, std::string_view name) {
    control->setObjectName(FromView(name));
    return control;
}

// A plain widget fills itself from its palette's Window role, so the wanted colour is copied into
// that role. It is read once, here, and does not follow a later change of the colour scheme.
QWidget* MakeRule(QWidget* parent, QPalette::ColorRole colour) {
    auto* rule = new QWidget(parent);
    QPalette palette = rule->palette();
    palette.setColor(QPalette::Window, palette.color(colour));
    rule->setPalette(palette);
    rule->setAutoFillBackground(true);
    return rule;
}

// The name becomes the action's object name as it stands; the caption is the untranslated source
// text, looked up in BuildMenus.
struct MenuItem {
    const char* name;
    const char* caption = nullptr; // none for a separator
    QKeyCombination shortcut = {};
    std::function<void()> run = {};
};

struct Menu {
    const char* name;
    const char* caption;
    std::vector<MenuItem> items;
};

} // namespace

MainWindow::MainWindow(const MainWindowParts& parts)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                               Qt::WindowCloseButtonHint)
    , parts_(parts) {
    setObjectName(QStringLiteral("frmTilmora"));
    setWindowTitle(QString::fromUtf8(kMainWindowTitle));
    setWindowIcon(ProgramIcon());
    const LoadedSiteList sites = LoadSiteList(parts_.settingsFiles);
    parts_.selection.SetSites(sites.read.sites);
    QWidget* client = BuildClientArea();
    setCentralWidget(client);
    BuildMenus();
    setFixedSize(client->width(), client->height() + menuBar()->sizeHint().height());

    CentreOnScreen(*this);
    alert_ = new AlertDialog(parts_.selection, this, parts_.layoutFactor);
    parts_.selection.AddObserver(this);
    LoadStartupSettings(parts_.selection, parts_.settingsFiles);
    searchBox_->setFocus();
    if (!sites.read.refused.empty()) {
        // Once the window is up, so that the message has it to stand over.
        const QString text = RefusedSitesText(sites.file, sites.read.refused);
        QMetaObject::invokeMethod(
            this,
            [this, text] {
                ShowModalBox(this,
                             {kProgramTitle, text.toStdString(), QMessageBox::Warning, ModalBoxButtons::Ok});
            },
            Qt::QueuedConnection);
    }
}

MainWindow::~MainWindow() {
    // The selection must not notify a window that is being destroyed.
    parts_.selection.RemoveObserver(this);
    // The About box is made without this window as a parent, so Qt does not delete it along with
    // the children. It is null if it was never opened.
    delete about_;
}

double MainWindow::LeastLayoutFactor() {
    // Measures with the very function that BuildClientArea lays out with, so a caption or place
    // changed there counts for the factor too.
    return TwipLayout::LeastFactorOf(&PlaceControls);
}

MainWindow::Controls MainWindow::PlaceControls(QWidget& client, TwipLayout& layout) {
    return PlaceControlsFor(client, layout, BuiltInSites());
}

std::vector<QCheckBox*> MainWindow::PlaceSiteBoxes(QGroupBox& frame, TwipLayout& layout,
                                                   const SiteList& sites) {
    const int rows = GridRows(sites.size());
    QWidget* grid = &frame;
    int gridTop = kFirstRowTop;
    int gridLeft = 0;
    if (rows > kMostShownRows) {
        auto* scroll = Named(new QScrollArea(&frame), "SiteRows");
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setAccessibleName(frame.title());
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        layout.Place(scroll, kScrollLeft, kFirstRowTop, kScrollWidth, kMostShownRows * kRowPitch);
        grid = new QWidget(scroll);
        layout.Place(grid, 0, 0, kScrollWidth, rows * kRowPitch);
        scroll->setWidget(grid);
        gridTop = 0;
        gridLeft = -kScrollLeft;
    }
    std::vector<QCheckBox*> boxes;
    for (std::size_t at = 0; at < sites.size(); ++at) {
        const SearchSite& site = sites[at];
        // The sites are named as they name themselves, in every language.
        auto* box = Named(new QCheckBox(FromView(site.caption), grid), site.boxName);
        const int column = static_cast<int>(at) / rows;
        const int row = static_cast<int>(at) % rows;
        layout.Place(box, gridLeft + kColumnLefts[column], gridTop + row * kRowPitch, site.boxWidth,
                     RowHeight(sites, rows, row));
        boxes.push_back(box);
    }
    const SearchSite& popup = QuickSearchSite();
    auto* popupBox = Named(new QCheckBox(FromView(popup.caption), &frame), popup.boxName);
    const int shownRows = std::min(rows, kMostShownRows);
    layout.Place(popupBox, kColumnLefts[0], kFirstRowTop + shownRows * kRowPitch + kPopupGap, popup.boxWidth,
                 popup.boxHeight);
    boxes.push_back(popupBox);
    return boxes;
}

MainWindow::Controls MainWindow::PlaceControlsFor(QWidget& client, TwipLayout& layout,
                                                  const SiteList& sites) {
    const int growth = GrowthFor(sites.size());
    auto* frame =
        Named(new QGroupBox(QCoreApplication::translate("frmTilmora", "Search Site(s)"), &client), "Frame1");
    layout.Place(frame, 0, 240, 4250, 1860 + growth);
    std::vector<QCheckBox*> boxes = PlaceSiteBoxes(*frame, layout, sites);
    auto* label = Named(
        new QLabel(QCoreApplication::translate("frmTilmora", "Enter search query here:"), &client), "Label1");
    layout.Place(label, 120, 2160 + growth, 1815, 255);
    const Controls controls{
        frame, std::move(boxes), Named(new SearchBox(&client), "txtsearch"),
        Named(new QPushButton(QCoreApplication::translate("frmTilmora", "&Search"), &client), "cmdView"),
        Named(new QCheckBox(QCoreApplication::translate("frmTilmora", "&Minimize while searching"), &client),
              kChkMin)};
    // The label names the search box, for the keyboard and for screen readers.
    label->setBuddy(controls.searchBox);
    layout.Place(controls.searchBox, 120, 2425 + growth, 2925, 285);
    layout.Place(controls.searchButton, 3150, 2400 + growth, 1000, 340);
    layout.Place(controls.minimise, 120, 2760 + growth, 2175, 255);
    return controls;
}

QWidget* MainWindow::BuildClientArea() {
    auto* client = new QWidget(this);
    TwipLayout layout(*this);
    const SiteList& sites = parts_.selection.Sites();
    const Controls controls = PlaceControlsFor(*client, layout, sites);
    searchBox_ = controls.searchBox;
    searchButton_ = controls.searchButton;
    QCheckBox* minimise = controls.minimise;
    layout.Apply(parts_.layoutFactor);

    const QSize rule = layout.Pixels(kRuleWidth, kSecondRuleTop);
    Named(MakeRule(client, QPalette::Mid), "Line1")->setGeometry(0, 0, rule.width(), 1);
    Named(MakeRule(client, QPalette::Base), "Line1")->setGeometry(0, rule.height(), rule.width(), 1);
    client->setFixedSize(layout.Pixels(kClientWidth, kClientHeight + GrowthFor(sites.size())));

    QWidget* previous = searchButton_;
    setTabOrder(searchBox_, searchButton_);
    for (QCheckBox* box : controls.siteBoxes) {
        setTabOrder(previous, box);
        previous = box;
        box->setChecked(parts_.selection.BoxValue(box->objectName().toStdString()) == 1);
        // Every change that does not come from the selection: a click, the keyboard, or a
        // screen reader's toggle (AT-SPI's action), which is no click.
        connect(box, &QCheckBox::toggled, this, [this, box](bool checked) {
            SetBoxValue(parts_.selection, box->objectName().toStdString(), checked ? 1 : 0);
        });
    }
    DisableUnavailablePopupBox(*controls.frame);
    setTabOrder(previous, minimise);
    minimise->setChecked(parts_.selection.BoxValue(kChkMin) == 1);
    connect(minimise, &QCheckBox::toggled, this,
            [this](bool checked) { SetBoxValue(parts_.selection, kChkMin, checked ? 1 : 0); });

    searchButton_->setDefault(true);
    connect(searchButton_, &QPushButton::clicked, this, &MainWindow::Search);
    return client;
}

void MainWindow::DisableUnavailablePopupBox(QWidget& frame) const {
    const std::string reason = parts_.popupOpener.UnavailableReason();
    if (reason.empty()) {
        return;
    }
    auto* box = frame.findChild<QCheckBox*>(FromView(QuickSearchSite().boxName));
    box->setEnabled(false);
    box->setToolTip(QString::fromStdString(reason));
}

void MainWindow::BuildMenus() {
    SearchSelection& selection = parts_.selection;
    const SettingsFiles& files = parts_.settingsFiles;
    const std::vector<Menu> menus{
        {"File",
         QT_TRANSLATE_NOOP("frmTilmora", "&File"),
         {{"LoadDefault", QT_TRANSLATE_NOOP("frmTilmora", "Load &Default Settings"), Qt::CTRL | Qt::Key_D,
           [&selection, &files] {
               LoadDefaultSettings(selection, files);
           }},
          {"LoadCustom", QT_TRANSLATE_NOOP("frmTilmora", "Load &Custom Settings"), Qt::CTRL | Qt::Key_C,
           [&selection, &files] {
               LoadCustomSettings(selection, files);
           }},
          {"mnuHelpSep1"},
          {"SaveSettings", QT_TRANSLATE_NOOP("frmTilmora", "&Save Current Settings"), Qt::CTRL | Qt::Key_S,
           [this, &selection, &files] {
               SaveCurrentSettings(selection, files, *this);
           }},
          {"mnuHelpSep2"},
          {"Exit", QT_TRANSLATE_NOOP("frmTilmora", "E&xit"), Qt::CTRL | Qt::Key_X,
           [this] {
               EndProgram();
           }}}},
        {"Edit",
         QT_TRANSLATE_NOOP("frmTilmora", "&Edit"),
         {{"Checkall", QT_TRANSLATE_NOOP("frmTilmora", "Ch&eck all Search Sites"), Qt::CTRL | Qt::Key_E,
           [&selection] {
               CheckAllSites(selection);
           }},
          {"Uncheckall", QT_TRANSLATE_NOOP("frmTilmora", "&Uncheck all Search Sites"), Qt::CTRL | Qt::Key_U,
           [&selection] {
               UncheckAllSites(selection);
           }},
          {"mnuEditSep1"},
          {"EditSites",
           QT_TRANSLATE_NOOP("frmTilmora", "&Sites..."),
           {},
           [this] {
               // After the menu's own handling: a screen reader's press of the item then gets
               // its answer at once, not when the window closes.
               QMetaObject::invokeMethod(this, &MainWindow::EditSites, Qt::QueuedConnection);
           }}}},
        {"Help",
         QT_TRANSLATE_NOOP("frmTilmora", "&Help"),
         {{"Howto", QT_TRANSLATE_NOOP("frmTilmora", "&Howto..."), Qt::CTRL | Qt::Key_H,
           [this] {
               ShowHowto();
           }},
          {"mnuHelpSep3"},
          {"About", QT_TRANSLATE_NOOP("frmTilmora", "&About..."), Qt::CTRL | Qt::Key_A,
           [this] {
               ShowAbout();
           }}}},
    };

    QList<QKeySequence> shortcuts;
    for (const Menu& menu : menus) {
        const QString caption = QCoreApplication::translate("frmTilmora", menu.caption);
        QMenu* shown = menuBar()->addMenu(caption);
        shown->setObjectName(QString::fromUtf8(menu.name));
        // The open menu's own name, as its title shows it.
        shown->setAccessibleName(QString(caption).remove(QLatin1Char('&')));
        for (const MenuItem& item : menu.items) {
            QAction* action = item.caption == nullptr
                                  ? shown->addSeparator()
                                  : shown->addAction(QCoreApplication::translate("frmTilmora", item.caption));
            action->setObjectName(QString::fromUtf8(item.name));
            if (item.caption == nullptr) {
                continue;
            }
            connect(action, &QAction::triggered, this, item.run);
            if (item.shortcut != QKeyCombination()) {
                action->setShortcut(item.shortcut);
                shortcuts.append(action->shortcut());
            }
        }
    }
    windowShortcuts_ = shortcuts;
    searchBox_->SetWindowShortcuts(windowShortcuts_);
}

// The user's way out, by Exit or by closing the window. False means that the program goes on,
// after a failed save or because the question is still open.
bool MainWindow::EndProgram() {
    return End(false, true);
}

// The result is dropped because a session's end is not held up by a failed save.
void MainWindow::EndSession(bool mayAsk) {
    End(true, mayAsk);
}

bool MainWindow::End(bool bySession, bool mayAsk) {
    // The save question runs events, so a close or a session's end can arrive here again. While
    // Asking it gets false and opens no second question; once Ended it gets true.
    if (end_ != EndState::Running) {
        return end_ == EndState::Ended;
    }
    end_ = EndState::Asking;
    // With mayAsk false the question is skipped, and saved is true although nothing was written.
    const bool saved = !mayAsk || ConfirmSaveOnExit(parts_.selection, parts_.settingsFiles, *this);
    if (!saved && !bySession) {
        // The warning has told why; the unsaved ticks stay on screen.
        end_ = EndState::Running;
        return false;
    }
    end_ = EndState::Ended;
    // Leaves every event loop, nested ones included; the windows go when main returns.
    QCoreApplication::exit(0);
    return true;
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // A close while the save question is open leaves the decision to that question.
    event->setAccepted(end_ != EndState::Asking && EndProgram());
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    // The window's default button: Enter anywhere in the window searches, on a
    // check box too. Keys come here only when no control took them, so Enter in
    // the menu bar stays the menu bar's.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Goes the same way as a mouse click, through the clicked signal to Search, and does
        // nothing while the button is disabled.
        searchButton_->click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void MainWindow::Search() {
    // The launches let events run: a second Search meanwhile would open every site again.
    if (searching_) {
        return;
    }
    searching_ = true;
    setCursor(Qt::BusyCursor);
    // A keyword picks its own sites: no question, and the ticks stay as they are.
    if (const std::optional<KeywordSearch> keyword = keywords_.Match(QueryText())) {
        SearchNamedSites(keyword->keys, keyword->query, parts_.selection.Sites(), *this, parts_.launcher,
                         parts_.hosts);
        if (keyword->query.empty()) {
            FocusSearchBox();
        }
    } else {
        StartSearch({parts_.selection, *this, parts_.launcher, parts_.hosts});
    }
    unsetCursor();
    searching_ = false;
}

void MainWindow::EditSites() {
    SitesWindow window(parts_.selection.Sites(), parts_.settingsFiles, this);
    if (window.exec() != QDialog::Accepted) {
        return;
    }
    const bool sitesChanged = window.Sites() != parts_.selection.Sites();
    if (sitesChanged) {
        parts_.selection.SetSites(window.Sites());
    }
    // The keywords name sites of the list: the window's own, and a site added or renamed is
    // theirs from now on; one that names a site no longer there is told of at once.
    const KeywordLoad keywords = LoadKeywords(parts_.settingsFiles, parts_.selection.Sites());
    keywords_ = keywords.table;
    if (sitesChanged) {
        const QString query = searchBox_->text();
        // At once: the old boxes' names would otherwise find them instead of the new ones.
        delete takeCentralWidget();
        QWidget* client = BuildClientArea();
        searchBox_->setText(query);
        searchBox_->SetWindowShortcuts(windowShortcuts_);
        setCentralWidget(client);
        setFixedSize(client->width(), client->height() + menuBar()->sizeHint().height());
    }
    searchBox_->setFocus();
    for (const RefusedKeyword& refused : keywords.refused) {
        ShowWarning(KeywordRefusal(refused));
    }
}

void MainWindow::SearchFromDesktop(const std::string& query) {
    SearchAlone([this, &query] {
        const KeywordSearch chosen = ChooseSites(query, {}, parts_.selection, keywords_);
        SearchNamedSites(chosen.keys, chosen.query, parts_.selection.Sites(), *this, parts_.launcher,
                         parts_.hosts);
    });
}

bool MainWindow::SearchAlone(const std::function<void()>& search) {
    if (searching_) {
        return false;
    }
    searching_ = true;
    search();
    searching_ = false;
    return true;
}

void MainWindow::Present() {
    if (isMinimized()) {
        showNormal();
    } else {
        show();
    }
    raise();
    activateWindow();
    FocusSearchBox();
}

void MainWindow::PresentWithQuery(const std::string& query) {
    searchBox_->setText(QString::fromStdString(query));
    Present();
}

void MainWindow::ShowHowto() {
    ShowModalBox(this, HowtoBox());
}

void MainWindow::ShowAbout() {
    // Made at the first use and kept, so a later call brings back the same box.
    if (about_ == nullptr) {
        about_ = new AboutBox(parts_.layoutFactor);
    }
    about_->show();
    // show does nothing for a box that is already open, perhaps behind other windows; raise and
    // activateWindow bring it forward.
    about_->raise();
    about_->activateWindow();
}

void MainWindow::BoxValueChanged(std::string_view box, int value) {
    // The search goes through nested children, so it reaches the sites inside Frame1 as well as
    // the minimise box. A name with no check box under this window is passed over.
    if (auto* shown = findChild<QCheckBox*>(FromView(box))) {
        // The selection's own change: it must not come back as a change of the box.
        const QSignalBlocker fromTheSelection(shown);
        // Only 1 ticks the box; any other value clears it. If the change began with this box, it
        // is already in that state and nothing happens.
        shown->setChecked(value == 1);
    }
}

std::string MainWindow::QueryText() {
    // The text as typed, in UTF-8 and untrimmed.
    return searchBox_->text().toStdString();
}

void MainWindow::ShowWarning(const Failure& failure) {
    ShowModalBox(
        this, {kProgramTitle, FailureText(failure).toStdString(), QMessageBox::Warning, ModalBoxButtons::Ok});
}

void MainWindow::FocusSearchBox() {
    searchBox_->setFocus();
    // Also where the window is not active yet and so no focus event arrives.
    searchBox_->selectAll();
}

MessageAnswer MainWindow::ConfirmMultiSite() {
    return alert_->Confirm();
}

void MainWindow::MinimiseMainWindow() {
    showMinimized();
}

void MainWindow::OpenQuickSearchPopup(const std::string& query) {
    parts_.popupOpener.OpenQuickSearchPopup(ComposeSearchAddress(QuickSearchSite(), query, parts_.hosts));
}

void MainWindow::ShowMessage(const Failure& failure) {
    ShowModalBox(
        this, {kProgramTitle, FailureText(failure).toStdString(), QMessageBox::NoIcon, ModalBoxButtons::Ok});
}

void MainWindow::ProcessPendingEvents() {
    // Handles what is queued and returns without waiting for more. A handler run here may call
    // Search or End again, which searching_ and end_ guard against.
    QCoreApplication::processEvents();
}

void MainWindow::FocusMainWindow() {
    // Activating a minimised window would restore it; the user restores it.
    if (!isMinimized()) {
        raise();
        activateWindow();
    }
}

bool MainWindow::WaitForProcess(const ProcessStart& started, std::chrono::milliseconds cap) {
    // Once the program is ending, no further nested event loop is started, and the caller gets the
    // same false as for a wait that reached its cap.
    return !Ending() && WaitForBrowser(started, cap);
}

bool MainWindow::RunAside(std::function<void()> work, std::chrono::milliseconds bound) {
    return RunAsideWhileAnswering(std::move(work), bound);
}

MessageAnswer MainWindow::AskSaveOnExit() {
    return ShowModalBox(
        this, {kProgramTitle,
               QCoreApplication::translate("frmTilmora", "Do you want to save your current settings?")
                   .toStdString(),
               QMessageBox::NoIcon, ModalBoxButtons::YesNo});
}

void MainWindow::ShowSaveFailure(const std::filesystem::path& file, const WriteFailure& failure) {
    // Saving from the menu and saving on exit are both handed this window, so either failure is
    // shown in the same way.
    ShowModalBox(this, {kProgramTitle, SaveFailureText(file, failure).toStdString(), QMessageBox::Warning,
                        ModalBoxButtons::Ok});
}

WriteError MainWindow::RunSave(const std::function<WriteError()>& save) {
    // The busy pointer of a search stays when a save runs inside its wait.
    const bool busyBefore = testAttribute(Qt::WA_SetCursor);
    setCursor(Qt::BusyCursor);
    WriteError error;
    RunAsideUntilDone([&] { error = save(); });
    if (!busyBefore) {
        unsetCursor();
    }
    return error;
}

} // namespace tilmora
