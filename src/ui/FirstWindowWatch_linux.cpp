/*
 * Chooses the window watch by the name of the platform plugin Qt runs on, and hands the started
 * process and the callback on to it.
 */
#include "ui/FirstWindowWatch.h"

#include <QGuiApplication>

namespace tilmora {

std::unique_ptr<FirstWindowWatch> WatchFirstWindow(const ProcessStart& started, std::function<void()> shown) {
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb")) {
        return WatchX11FirstWindow(started, std::move(shown));
    }
    // A prefix, because Qt has more than one plugin name for Wayland, such as wayland-egl.
    if (platform.startsWith(QLatin1String("wayland"))) {
        return WatchWaylandFirstWindow(started, std::move(shown));
    }
    return nullptr;
}

} // namespace tilmora
