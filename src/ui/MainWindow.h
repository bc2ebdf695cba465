// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "browser/UrlLauncher.h"
#include "search/HostTable.h"
#include "search/KeywordTable.h"
#include "search/SearchSelection.h"
#include "search/SearchUi.h"
#include "settings/SettingsFiles.h"
#include "settings/SettingsUi.h"
#include "ui/PopupOpener.h"

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <vector>

class QCheckBox;
class QGroupBox;
class QPushButton;

namespace tilmora {

class AboutBox;
class AlertDialog;
class SearchBox;
class TwipLayout;

// What the main window works with; all of it outlives the window.
struct MainWindowParts {
    SearchSelection& selection;
    const SettingsFiles& settingsFiles;
    UrlLauncher& launcher;
    const HostTable& hosts;
    PopupOpener& popupOpener;
    // The one layout factor of every window (CommonLayoutFactor).
    double layoutFactor;
};

// `frmTilmora`: the search box, the sixteen selection boxes, the options and the
// menus. Creating it centres it, creates the hidden alert dialog and loads the
// user settings; show it afterwards.
class MainWindow : public QMainWindow, public SearchUi, public SettingsUi, private SelectionObserver {
public:
    explicit MainWindow(const MainWindowParts& parts);
    ~MainWindow() override;

    // The least layout factor at which the window's captions fit.
    static double LeastLayoutFactor();

    // File > Exit and every close of the window: offers the save once, when the
    // settings ask for it, then ends the program. A save that fails keeps the program
    // open, so that the user can mend the cause and save, or exit again and answer No.
    // True when the program ends.
    bool EndProgram();
    // The session is ending: as EndProgram, with the question only where `mayAsk`
    // allows one, and the program ends whatever the save gives.
    void EndSession(bool mayAsk);
    // From the save question on, and for good once the program ends.
    bool Ending() const override { return end_ != EndState::Running; }

    // The words typed before a query to pick its sites; none until set.
    void SetKeywords(KeywordTable keywords) { keywords_ = std::move(keywords); }
    const KeywordTable& Keywords() const { return keywords_; }
    // Asked for from outside (a second start, the desktop): shows the window, restored if
    // minimised, in front and active where the desktop lets a program do that, with the
    // focus in the search box.
    void Present();
    // As Present, with this query in the search box.
    void PresentWithQuery(const std::string& query);
    // The desktop's search asks for a search of the query: a keyword's sites, else the
    // ticked ones, with no question; warnings show in boxes as the window's own do.
    void SearchFromDesktop(const std::string& query);
    // Runs a search that comes from outside the window, unless a search runs already (the
    // launches let events in meanwhile): false then, and nothing runs.
    bool SearchAlone(const std::function<void()>& search);

    std::string QueryText() override;
    void ShowWarning(const Failure& failure) override;
    void FocusSearchBox() override;
    MessageAnswer ConfirmMultiSite() override;
    void MinimiseMainWindow() override;
    void OpenQuickSearchPopup(const std::string& query) override;
    void ShowMessage(const Failure& failure) override;
    void ProcessPendingEvents() override;
    void FocusMainWindow() override;
    bool WaitForProcess(const ProcessStart& started, std::chrono::milliseconds cap) override;
    bool RunAside(std::function<void()> work, std::chrono::milliseconds bound) override;

    MessageAnswer AskSaveOnExit() override;
    void ShowSaveFailure(const std::filesystem::path& file, const WriteFailure& failure) override;
    WriteError RunSave(const std::function<WriteError()>& save) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Controls {
        QGroupBox* frame;
        std::vector<QCheckBox*> siteBoxes; // in list order, the popup box last
        SearchBox* searchBox;
        QPushButton* searchButton;
        QCheckBox* minimise;
    };
    // The built-in sites' window, whose captions set the layout factor.
    static Controls PlaceControls(QWidget& client, TwipLayout& layout);
    static Controls PlaceControlsFor(QWidget& client, TwipLayout& layout, const SiteList& sites);
    static std::vector<QCheckBox*> PlaceSiteBoxes(QGroupBox& frame, TwipLayout& layout,
                                                  const SiteList& sites);
    QWidget* BuildClientArea();
    // Where the build has no popup: its box greyed, the tooltip saying why.
    void DisableUnavailablePopupBox(QWidget& frame) const;
    void BuildMenus();
    void Search();
    // Edit > Sites...: a list written by the window's OK is shown at once.
    void EditSites();
    void ShowHowto();
    void ShowAbout();

    enum class EndState { Running, Asking, Ended };
    bool End(bool bySession, bool mayAsk);

    void BoxValueChanged(std::string_view box, int value) override;

    MainWindowParts parts_;
    SearchBox* searchBox_ = nullptr;
    QPushButton* searchButton_ = nullptr;
    AlertDialog* alert_ = nullptr;
    QPointer<AboutBox> about_;
    // The menus' shortcuts, which the search box leaves to the window.
    QList<QKeySequence> windowShortcuts_;
    EndState end_ = EndState::Running;
    bool searching_ = false;
    KeywordTable keywords_;
};

} // namespace tilmora
