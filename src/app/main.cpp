#include "app/CommandLine.h"
#include "app/DisplayCheck.h"
#include "app/PlatformStartGuard.h"
#include "app/ProgramStart.h"
#include "browser/SystemBrowserLauncher.h"
#include "generated/InstallLayout.h"
#include "generated/ProgramVersion.h"
#include "icons/ProgramIcon.h"
#include "search/HostTable.h"
#include "search/SearchSelection.h"
#include "ui/LayoutFactor.h"
#include "ui/MainWindow.h"
#include "ui/PopupHelperPath.h"
#include "ui/PopupProcess.h"
#include "ui/ProgramStyle.h"

#include <QApplication>
#include <QSessionManager>
#include <QStyle>
#include <cstdio>
#include <optional>

int main(int argc, char* argv[]) {
    // Before the display check: --help and --version need no display.
    using Action = tilmora::CommandLineChoice::Action;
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
    if (const auto message = tilmora::MissingDisplayMessage()) {
        std::fprintf(stderr, "%s\n", message->c_str());
        return 1;
    }
    std::optional<tilmora::PlatformStartGuard> guard(std::in_place);
    QApplication application(argc, argv);
    guard.reset();
    // Lets desktops give the windows the entry's name and icon (the Wayland app id).
    QGuiApplication::setDesktopFileName(QString::fromLatin1(tilmora::kApplicationId));
    QApplication::setStyle(new tilmora::ProgramStyle(QApplication::style()->name()));
    QApplication::setWindowIcon(tilmora::ProgramIcon());
    // Once, with the style and font of the run: every window, the popup too, is laid out at it.
    const double layoutFactor = tilmora::CommonLayoutFactor();

    const tilmora::SettingsFiles settingsFiles = tilmora::ProgramSettingsFiles();
    const tilmora::HostTable hosts = tilmora::HostTable::BuiltIn();
    tilmora::SearchSelection selection;
    tilmora::SystemBrowserLauncher launcher;
    // Made before the window and so ended after it: its popup program goes with the program.
    tilmora::PopupProcess popupOpener(tilmora::PopupHelperPath(), layoutFactor);

    tilmora::MainWindow window({selection, settingsFiles, launcher, hosts, popupOpener, layoutFactor});
    // The session ending closes the program like File > Exit; the question needs
    // the session manager's leave to talk to the user.
    QObject::connect(&application, &QGuiApplication::commitDataRequest, &window,
                     [&window](QSessionManager& manager) { window.EndSession(manager.allowsInteraction()); });
    window.show();
    return QApplication::exec();
}
