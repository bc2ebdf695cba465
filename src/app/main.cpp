// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"
#include "app/CommandLineSearch.h"
#include "app/DesktopBus.h"
#include "app/DisplayCheck.h"
#include "app/DisplayPluginStartGuard.h"
#include "app/InstallPaths.h"
#include "app/ProgramPopupOpener.h"
#include "browser/SystemBrowserLauncher.h"
#include "generated/InstallLayout.h"
#include "generated/ProgramVersion.h"
#include "icon/ProgramIcon.h"
#include "language/UserLanguage.h"
#include "search/HostTable.h"
#include "search/SearchSelection.h"
#include "settings/KeywordSettings.h"
#include "settings/SettingsLoadSave.h"
#include "settings/SiteListSettings.h"
#include "ui/FailureText.h"
#include "ui/LayoutFactor.h"
#include "ui/MainWindow.h"
#include "ui/ProgramStyle.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QEventLoop>
#include <QSessionManager>
#include <QStyle>
#include <QTimer>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Nothing when the command line names the display itself (-platform, -display) or one is set.
std::optional<std::string> MissingDisplay(const tilmora::CommandLineChoice& choice) {
    return choice.namesDisplay ? std::nullopt : tilmora::MissingDisplayMessage();
}

// Standard output as a GNU program ends it: an output that could not be written (a full disk,
// a closed stdout) is said on standard error and fails the run.
int EndOutput(int status) {
    if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0) {
        return status;
    }
    const int error = errno;
    std::fprintf(stderr, "%s\n",
                 QCoreApplication::translate("CommandLine", "tilmora: write error: %1")
                     .arg(QString::fromLocal8Bit(std::strerror(error)))
                     .toLocal8Bit()
                     .constData());
    return 1;
}

// The words printed instead of the windows (--help, --version, a refusal, no display), in the
// user's language: a plain application object is made for them alone, so that a normal start
// makes only the windows' one and loads the language once.
std::optional<int> EndBeforeTheWindows(int argc, char* argv[]) {
    using Action = tilmora::CommandLineChoice::Action;
    // In English first, with no application object: only an end needs the translated words.
    const tilmora::CommandLineChoice english = tilmora::ReadCommandLine(argc, argv);
    if ((english.action == Action::Run || english.action == Action::Search) && !MissingDisplay(english)) {
        return std::nullopt;
    }
    QCoreApplication early(argc, argv);
    tilmora::LoadUserLanguage(early, tilmora::kDataFolderFromProgram);
    // Before the display check: --help and --version need no display.
    const tilmora::CommandLineChoice choice = tilmora::ReadCommandLine(argc, argv);
    switch (choice.action) {
    case Action::Help:
        std::fputs(tilmora::UsageText().c_str(), stdout);
        return EndOutput(0);
    case Action::Version:
        std::printf("%s\n", tilmora::kVersionLine);
        return EndOutput(0);
    case Action::Refuse:
        std::fprintf(stderr, "%s\n%s", choice.refusal.c_str(), tilmora::UsageText().c_str());
        return 2;
    case Action::Run:
    case Action::Search:
        break;
    }
    std::fprintf(stderr, "%s\n", MissingDisplay(choice).value_or(std::string()).c_str());
    return 1;
}

// Made only when the display platform cannot start, in the half-made application object,
// which is enough to load the user's language.
std::string UnreachableDisplayWords() {
    if (QCoreApplication* application = QCoreApplication::instance()) {
        tilmora::LoadUserLanguage(*application, tilmora::kDataFolderFromProgram);
    }
    return tilmora::UnreachableDisplayMessage();
}

// A start by the session bus for a request shows no window; with no window asked for it
// ends after this long without requests.
constexpr std::chrono::seconds kServiceIdleTime{60};

void Report(const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
}

// What a start works with, whether it shows the window or only searches.
struct ProgramParts {
    tilmora::SettingsFiles settingsFiles = tilmora::ProgramSettingsFiles();
    tilmora::HostTable hosts;
    tilmora::SearchSelection selection;
    std::unique_ptr<tilmora::UrlLauncher> launcher = tilmora::MakeSystemBrowserLauncher();
};

// --search with no Tilmora running: the user's saved ticks, no window.
int SearchWithoutWindow(const tilmora::CommandLineChoice& choice, ProgramParts& parts,
                        tilmora::PopupOpener& popupOpener) {
    // The list the window would start with, so that the names mean the same sites.
    parts.selection.SetSites(tilmora::LoadSiteList(parts.settingsFiles).read.sites);
    tilmora::LoadCustomSettings(parts.selection, parts.settingsFiles);
    const tilmora::KeywordLoad keywords = tilmora::LoadKeywords(parts.settingsFiles, parts.selection.Sites());
    for (const tilmora::RefusedKeyword& keyword : keywords.refused) {
        Report(tilmora::FailureText(tilmora::KeywordRefusal(keyword)).toStdString());
    }
    const tilmora::CommandLineSearchResult result = tilmora::RunCommandLineSearch(
        choice, {parts.selection, keywords.table, *parts.launcher, parts.hosts, popupOpener, [] {
                     return false;
                 }});
    for (const std::string& report : result.reports) {
        Report(report);
    }
    // The popup's program ends with this one: it stays until the user closes the popup.
    while (popupOpener.IsOpen()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return result.status;
}

} // namespace

int main(int argc, char* argv[]) {
    if (const std::optional<int> status = EndBeforeTheWindows(argc, argv)) {
        return *status;
    }
    // Before the display platform takes them from the environment.
    const tilmora::StartupTokens startupTokens = tilmora::TakeStartupTokens();
    std::optional<tilmora::DisplayPluginStartGuard> guard(std::in_place, &UnreachableDisplayWords);
    QApplication application(argc, argv);
    guard.reset();
    // Before any window: the layout factor is worked out from the captions in this language.
    tilmora::LoadUserLanguage(application, tilmora::kDataFolderFromProgram);
    // Qt has taken its own options out of the arguments by now.
    const tilmora::CommandLineChoice choice = tilmora::ReadCommandLine(argc, argv);
    const bool searching = choice.action == tilmora::CommandLineChoice::Action::Search;
    const std::vector<std::string> arguments(argv, argv + argc);
    using Outcome = tilmora::HandOver::Outcome;
    const tilmora::HandOver handOver =
        tilmora::HandOverToRunningInstance(arguments, startupTokens, searching);
    if (handOver.outcome == Outcome::Answered) {
        return handOver.status;
    }
    // Lets desktops give the windows the entry's name and icon (the Wayland app id).
    QGuiApplication::setDesktopFileName(QString::fromLatin1(tilmora::kApplicationId));
    QApplication::setStyle(new tilmora::ProgramStyle(QApplication::style()->name()));
    QApplication::setWindowIcon(tilmora::ProgramIcon());
    // Once, with the style and font of the run: every window, the popup too, is laid out at it.
    const double layoutFactor = tilmora::CommonLayoutFactor();

    ProgramParts parts;
    // Made before the window and so ended after it: its popup program goes with the program.
    const std::unique_ptr<tilmora::PopupOpener> popupOpener = tilmora::MakeProgramPopupOpener(layoutFactor);
    if (searching) {
        return SearchWithoutWindow(choice, parts, *popupOpener);
    }

    tilmora::MainWindow window(
        {parts.selection, parts.settingsFiles, *parts.launcher, parts.hosts, *popupOpener, layoutFactor});
    // After the window has loaded the site list: the keywords name its sites.
    const tilmora::KeywordLoad keywords = tilmora::LoadKeywords(parts.settingsFiles, parts.selection.Sites());
    window.SetKeywords(keywords.table);
    // The session ending closes the program like File > Exit; the question needs
    // the session manager's leave to talk to the user.
    QObject::connect(&application, &QGuiApplication::commitDataRequest, &window,
                     [&window](QSessionManager& manager) { window.EndSession(manager.allowsInteraction()); });

    QTimer idle;
    idle.setSingleShot(true);
    idle.setInterval(kServiceIdleTime);
    QObject::connect(&idle, &QTimer::timeout, &window, [&window] {
        if (!window.isVisible()) {
            QCoreApplication::exit(0);
        }
    });
    const tilmora::DesktopOffer offer = tilmora::OfferDesktopServices(
        {window, parts.selection, *parts.launcher, parts.hosts, *popupOpener, [&idle, &window] {
             if (!window.isVisible() && idle.isActive()) {
                 idle.start();
             }
         }});
    // Another start took the name meanwhile: that one is the instance.
    if (offer.claim == tilmora::NameClaim::Taken && handOver.outcome == Outcome::NoInstance) {
        const tilmora::HandOver late = tilmora::HandOverToRunningInstance(arguments, startupTokens, false);
        if (late.outcome == Outcome::Answered) {
            return late.status;
        }
    }
    if (choice.service && offer.claim == tilmora::NameClaim::Owned) {
        idle.start();
    } else {
        window.show();
    }
    for (const tilmora::RefusedKeyword& keyword : keywords.refused) {
        if (!window.isVisible()) {
            break;
        }
        QTimer::singleShot(0, &window,
                           [&window, keyword] { window.ShowWarning(tilmora::KeywordRefusal(keyword)); });
    }
    const int status = QApplication::exec();
    // At its end Qt hands the selections it owns to the desktop's clipboard manager and waits
    // for it (seconds, with some managers). The marked text of the search box (X11's primary
    // selection) goes with its window on any X program, so only a copy made on purpose is
    // handed over.
    if (QGuiApplication::clipboard()->ownsSelection()) {
        QGuiApplication::clipboard()->clear(QClipboard::Selection);
    }
    return status;
}
