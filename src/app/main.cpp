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

// What the command line and the display check have to say, made in the user's language by a
// plain application object that lives only for them: they are printed before the windows'
// application can start, or instead of it.
struct EarlyWords {
    std::optional<int> exitStatus; // the program ends at once with it
    std::string unreachableDisplay;
};

EarlyWords SayEarlyWords(int argc, char* argv[]) {
    QCoreApplication early(argc, argv);
    tilmora::LoadUserLanguage(early, tilmora::kDataFolderFromProgram);
    // Before the display check: --help and --version need no display.
    using Action = tilmora::CommandLineChoice::Action;
    const tilmora::CommandLineChoice choice = tilmora::ReadCommandLine(argc, argv);
    switch (choice.action) {
    case Action::Help:
        std::fputs(tilmora::UsageText().c_str(), stdout);
        return {0, {}};
    case Action::Version:
        std::printf("%s\n", tilmora::kVersionLine);
        return {0, {}};
    case Action::Refuse:
        std::fprintf(stderr, "%s\n%s", choice.refusal.c_str(), tilmora::UsageText().c_str());
        return {2, {}};
    case Action::Run:
        break;
    }
    if (const auto message = tilmora::MissingDisplayMessage()) {
        std::fprintf(stderr, "%s\n", message->c_str());
        return {1, {}};
    }
    return {std::nullopt, tilmora::UnreachableDisplayMessage()};
}

} // namespace

int main(int argc, char* argv[]) {
    const EarlyWords early = SayEarlyWords(argc, argv);
    if (early.exitStatus) {
        return *early.exitStatus;
    }
    std::optional<tilmora::DisplayPluginStartGuard> guard(std::in_place, early.unreachableDisplay);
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
    const tilmora::HostTable hosts = tilmora::HostTable::BuiltIn();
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
