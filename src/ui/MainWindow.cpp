#include "ui/MainWindow.h"

#include "generated/ProgramVersion.h"
#include "geometry/CentreOnScreen.h"
#include "geometry/ProgramIcon.h"
#include "geometry/TwipLayout.h"
#include "search/NamedSiteSearch.h"
#include "search/SearchAddress.h"
#include "search/SearchRun.h"
#include "settings/SettingsLoadSave.h"
#include "ui/AboutBox.h"
#include "ui/AlertDialog.h"
#include "ui/BrowserWait.h"
#include "ui/FailureText.h"
#include "ui/HelpBoxes.h"
#include "ui/ModalBox.h"
#include "ui/SaveFailureText.h"
#include "ui/SearchBox.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace tilmora {

namespace {

struct TwipRect {
    int left, top, width, height;
};

// Inside Frame1, in catalogue order: three columns of five sites, then the popup box.
constexpr auto kBoxPlaces = std::to_array<TwipRect>({
    {120, 240, 1215, 240},
    {120, 480, 1095, 255},
    {120, 720, 1215, 240},
    {120, 960, 1215, 255},
    {120, 1200, 1095, 240},
    {1440, 240, 1335, 255},
    {1440, 480, 1215, 240},
    {1440, 720, 1335, 255},
    {1440, 960, 1215, 240},
    {1440, 1200, 1335, 255},
    {2880, 240, 1215, 240},
    {2880, 480, 1095, 240},
    {2880, 720, 1275, 255},
    {2880, 960, 1095, 255},
    {2880, 1200, 1215, 240},
    {120, 1560, 2655, 255},
});
// A short table would leave a box with no place at all, of zero size.
static_assert(kBoxPlaces.size() == kSiteRowCount, "one place per site box");

constexpr int kClientWidth = 4245;
constexpr int kClientHeight = 3045;
// The rule under the menu bar runs past the right edge of the client area.
constexpr int kRuleWidth = 4320;
constexpr int kSecondRuleTop = 10;

QString FromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

template <typename Control> Control* Named(Control* control, std::string_view name) {
    control->setObjectName(FromView(name));
    return control;
}

QWidget* MakeRule(QWidget* parent, QPalette::ColorRole colour) {
    auto* rule = new QWidget(parent);
    QPalette palette = rule->palette();
    palette.setColor(QPalette::Window, palette.color(colour));
    rule->setPalette(palette);
    rule->setAutoFillBackground(true);
    return rule;
}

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
    QWidget* client = BuildClientArea();
    setCentralWidget(client);
    BuildMenus();
    setFixedSize(client->width(), client->height() + menuBar()->sizeHint().height());

    CentreOnScreen(*this);
    alert_ = new AlertDialog(parts_.selection, this, parts_.layoutFactor);
    parts_.selection.AddObserver(this);
    LoadCustomSettings(parts_.selection, parts_.settingsFiles);
    searchBox_->setFocus();
}

MainWindow::~MainWindow() {
    parts_.selection.RemoveObserver(this);
    delete about_;
}

double MainWindow::LeastLayoutFactor() {
    return TwipLayout::LeastFactorOf(&PlaceControls);
}

MainWindow::Controls MainWindow::PlaceControls(QWidget& client, TwipLayout& layout) {
    auto* frame =
        Named(new QGroupBox(QCoreApplication::translate("frmTilmora", "Search Site(s)"), &client), "Frame1");
    layout.Place(frame, 0, 240, 4250, 1860);
    for (std::size_t row = 0; row < kSiteRowCount; ++row) {
        const SearchSite& site = SiteCatalogue()[row];
        // The sites are named as they name themselves, in every language.
        const QString name =
            QString::fromUtf8(site.caption.data(), static_cast<qsizetype>(site.caption.size()));
        auto* box = Named(new QCheckBox(name, frame), site.boxName);
        const TwipRect& place = kBoxPlaces[row];
        layout.Place(box, place.left, place.top, place.width, place.height);
    }
    auto* label = Named(
        new QLabel(QCoreApplication::translate("frmTilmora", "Enter search query here:"), &client), "Label1");
    layout.Place(label, 120, 2160, 1815, 255);
    const Controls controls{
        frame, Named(new SearchBox(&client), "txtsearch"),
        Named(new QPushButton(QCoreApplication::translate("frmTilmora", "&Search"), &client), "cmdView"),
        Named(new QCheckBox(QCoreApplication::translate("frmTilmora", "&Minimize while searching"), &client),
              kChkMin)};
    // The label names the search box, for the keyboard and for screen readers.
    label->setBuddy(controls.searchBox);
    layout.Place(controls.searchBox, 120, 2425, 2925, 285);
    layout.Place(controls.searchButton, 3150, 2400, 1000, 340);
    layout.Place(controls.minimise, 120, 2760, 2175, 255);
    return controls;
}

QWidget* MainWindow::BuildClientArea() {
    auto* client = new QWidget(this);
    TwipLayout layout(*this);
    const Controls controls = PlaceControls(*client, layout);
    searchBox_ = controls.searchBox;
    searchButton_ = controls.searchButton;
    QCheckBox* minimise = controls.minimise;
    layout.Apply(parts_.layoutFactor);

    const QSize rule = layout.Pixels(kRuleWidth, kSecondRuleTop);
    Named(MakeRule(client, QPalette::Mid), "Line1")->setGeometry(0, 0, rule.width(), 1);
    Named(MakeRule(client, QPalette::Base), "Line1")->setGeometry(0, rule.height(), rule.width(), 1);
    client->setFixedSize(layout.Pixels(kClientWidth, kClientHeight));

    QWidget* previous = searchButton_;
    setTabOrder(searchBox_, searchButton_);
    for (QCheckBox* box : controls.frame->findChildren<QCheckBox*>(Qt::FindDirectChildrenOnly)) {
        setTabOrder(previous, box);
        previous = box;
        box->setChecked(parts_.selection.BoxValue(box->objectName().toStdString()) == 1);
        // Every change that does not come from the selection: a click, the keyboard, or a
        // screen reader's toggle (AT-SPI's action), which is no click.
        connect(box, &QCheckBox::toggled, this, [this, box](bool checked) {
            SetBoxValue(parts_.selection, box->objectName().toStdString(), checked ? 1 : 0);
        });
    }
    setTabOrder(previous, minimise);
    minimise->setChecked(parts_.selection.BoxValue(kChkMin) == 1);
    connect(minimise, &QCheckBox::toggled, this,
            [this](bool checked) { SetBoxValue(parts_.selection, kChkMin, checked ? 1 : 0); });

    searchButton_->setDefault(true);
    connect(searchButton_, &QPushButton::clicked, this, &MainWindow::Search);
    return client;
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
            action->setShortcut(item.shortcut);
            connect(action, &QAction::triggered, this, item.run);
            shortcuts.append(action->shortcut());
        }
    }
    searchBox_->SetWindowShortcuts(shortcuts);
}

bool MainWindow::EndProgram() {
    return End(false, true);
}

void MainWindow::EndSession(bool mayAsk) {
    End(true, mayAsk);
}

bool MainWindow::End(bool bySession, bool mayAsk) {
    if (end_ != EndState::Running) {
        return end_ == EndState::Ended;
    }
    end_ = EndState::Asking;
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
        SearchNamedSites(keyword->rows, keyword->query, *this, parts_.launcher, parts_.hosts);
        if (keyword->query.empty()) {
            FocusSearchBox();
        }
    } else {
        StartSearch({parts_.selection, *this, parts_.launcher, parts_.hosts});
    }
    unsetCursor();
    searching_ = false;
}

void MainWindow::SearchFromDesktop(const std::string& query) {
    SearchAlone([this, &query] {
        const KeywordSearch chosen = ChooseSites(query, {}, parts_.selection, keywords_);
        SearchNamedSites(chosen.rows, chosen.query, *this, parts_.launcher, parts_.hosts);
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
    if (about_ == nullptr) {
        about_ = new AboutBox(parts_.layoutFactor);
    }
    about_->show();
    about_->raise();
    about_->activateWindow();
}

void MainWindow::BoxValueChanged(std::string_view box, int value) {
    if (auto* shown = findChild<QCheckBox*>(FromView(box))) {
        // The selection's own change: it must not come back as a change of the box.
        const QSignalBlocker fromTheSelection(shown);
        shown->setChecked(value == 1);
    }
}

std::string MainWindow::QueryText() {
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
    parts_.popupOpener.OpenQuickSearchPopup(
        ComposeSearchAddress(SiteCatalogue()[kPopupRow], query, parts_.hosts));
}

void MainWindow::ShowMessage(const Failure& failure) {
    ShowModalBox(
        this, {kProgramTitle, FailureText(failure).toStdString(), QMessageBox::NoIcon, ModalBoxButtons::Ok});
}

void MainWindow::ProcessPendingEvents() {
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
    return !Ending() && WaitForBrowser(started, cap);
}

MessageAnswer MainWindow::AskSaveOnExit() {
    return ShowModalBox(
        this, {kProgramTitle,
               QCoreApplication::translate("frmTilmora", "Do you want to save your current settings?")
                   .toStdString(),
               QMessageBox::NoIcon, ModalBoxButtons::YesNo});
}

void MainWindow::ShowSaveFailure(const std::filesystem::path& file, const WriteFailure& failure) {
    ShowModalBox(this, {kProgramTitle, SaveFailureText(file, failure).toStdString(), QMessageBox::Warning,
                        ModalBoxButtons::Ok});
}

} // namespace tilmora
