#include "app/DisplayCheck.h"
#include "app/PlatformStartGuard.h"
#include "app/ProgramStart.h"
#include "browser/SystemBrowserLauncher.h"
#include "generated/InstallLayout.h"
#include "icons/ProgramIcon.h"
#include "search/HostTable.h"
#include "search/SearchSelection.h"
#include "ui/LayoutFactor.h"
#include "ui/MainWindow.h"
#include "ui/ProgramPopupOpener.h"
#include "ui/ProgramStyle.h"

#include <QApplication>
#include <QSessionManager>
#include <QStyle>
#include <cstdio>
#include <memory>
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
    const std::unique_ptr<tilmora::PopupOpener> popupOpener = tilmora::MakeProgramPopupOpener(layoutFactor);

    tilmora::MainWindow window({selection, settingsFiles, launcher, hosts, *popupOpener, layoutFactor});
    // The session ending closes the program like File > Exit; the question needs
    // the session manager's leave to talk to the user.
    QObject::connect(&application, &QGuiApplication::commitDataRequest, &window,
                     [&window](QSessionManager& manager) { window.EndProgram(manager.allowsInteraction()); });
    window.show();
    return QApplication::exec();
}
