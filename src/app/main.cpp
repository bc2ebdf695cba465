#include "app/CommandLine.h"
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
#include "ui/LayoutFactor.h"
#include "ui/MainWindow.h"
#include "ui/ProgramStyle.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QSessionManager>
#include <QStyle>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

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
    if (english.action == Action::Run && !MissingDisplay(english)) {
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

} // namespace

int main(int argc, char* argv[]) {
    if (const std::optional<int> status = EndBeforeTheWindows(argc, argv)) {
        return *status;
    }
    std::optional<tilmora::DisplayPluginStartGuard> guard(std::in_place, &UnreachableDisplayWords);
    QApplication application(argc, argv);
    guard.reset();
    // Before any window: the layout factor is worked out from the captions in this language.
    tilmora::LoadUserLanguage(application, tilmora::kDataFolderFromProgram);
    // Lets desktops give the windows the entry's name and icon (the Wayland app id).
    QGuiApplication::setDesktopFileName(QString::fromLatin1(tilmora::kApplicationId));
    QApplication::setStyle(new tilmora::ProgramStyle(QApplication::style()->name()));
    QApplication::setWindowIcon(tilmora::ProgramIcon());
    // Once, with the style and font of the run: every window, the popup too, is laid out at it.
    const double layoutFactor = tilmora::CommonLayoutFactor();

    const tilmora::SettingsFiles settingsFiles = tilmora::ProgramSettingsFiles();
    const tilmora::HostTable hosts;
    tilmora::SearchSelection selection;
    const std::unique_ptr<tilmora::UrlLauncher> launcher = tilmora::MakeSystemBrowserLauncher();
    // Made before the window and so ended after it: its popup program goes with the program.
    const std::unique_ptr<tilmora::PopupOpener> popupOpener = tilmora::MakeProgramPopupOpener(layoutFactor);

    tilmora::MainWindow window({selection, settingsFiles, *launcher, hosts, *popupOpener, layoutFactor});
    // The session ending closes the program like File > Exit; the question needs
    // the session manager's leave to talk to the user.
    QObject::connect(&application, &QGuiApplication::commitDataRequest, &window,
                     [&window](QSessionManager& manager) { window.EndSession(manager.allowsInteraction()); });
    window.show();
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
