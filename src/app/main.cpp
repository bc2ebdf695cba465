#include "app/CommandLine.h"
#include "app/DisplayCheck.h"
#include "app/DisplayPluginStartGuard.h"
#include "browser/SystemBrowserLauncher.h"
#include "generated/InstallLayout.h"
#include "generated/ProgramVersion.h"
#include "geometry/ProgramIcon.h"
#include "language/UserLanguage.h"
#include "search/HostTable.h"
#include "search/SearchSelection.h"
#include "ui/InstallPaths.h"
#include "ui/LayoutFactor.h"
#include "ui/MainWindow.h"
#include "ui/ProgramPopupOpener.h"
#include "ui/ProgramStyle.h"

#include <QApplication>
#include <QCoreApplication>
#include <QSessionManager>
#include <QStyle>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

namespace {

// The words printed instead of the windows (--help, --version, a refusal, no display), in the
// user's language: a plain application object is made for them alone, so that a normal start
// makes only the windows' one and loads the language once.
std::optional<int> EndBeforeTheWindows(int argc, char* argv[]) {
    using Action = tilmora::CommandLineChoice::Action;
    // In English first, with no application object: only an end needs the translated words.
    if (tilmora::ReadCommandLine(argc, argv).action == Action::Run && !tilmora::MissingDisplayMessage()) {
        return std::nullopt;
    }
    QCoreApplication early(argc, argv);
    tilmora::LoadUserLanguage(early, tilmora::kDataFolderFromProgram);
    // Before the display check: --help and --version need no display.
    const tilmora::CommandLineChoice choice = tilmora::ReadCommandLine(argc, argv);
    switch (choice.action) {
    case Action::Help:
        std::fputs(tilmora::UsageText().c_str(), stdout);
        return 0;
    case Action::Version:
        std::printf("%s\n", tilmora::kVersionLine);
        return 0;
    case Action::Refuse:
        std::fprintf(stderr, "%s\n%s", choice.refusal.c_str(), tilmora::UsageText().c_str());
        return 2;
    case Action::Run:
        break;
    }
    std::fprintf(stderr, "%s\n", tilmora::MissingDisplayMessage().value_or(std::string()).c_str());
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
    return QApplication::exec();
}
