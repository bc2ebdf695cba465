#include "DisplayCheck.h"
#include "HostTable.h"
#include "InstallLayout.h"
#include "LayoutFactor.h"
#include "MainWindow.h"
#include "PlatformStartGuard.h"
#include "PopupHelperPath.h"
#include "PopupProcess.h"
#include "ProgramIcon.h"
#include "ProgramStart.h"
#include "ProgramStyle.h"
#include "SearchSelection.h"
#include "SystemBrowserLauncher.h"

#include <QApplication>
#include <QSessionManager>
#include <QStyle>
#include <cstdio>
#include <optional>

int main(int argc, char* argv[]) {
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
                     [&window](QSessionManager& manager) { window.EndProgram(manager.allowsInteraction()); });
    window.show();
    return QApplication::exec();
}
