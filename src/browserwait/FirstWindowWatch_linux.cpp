// SPDX-License-Identifier: GPL-3.0-or-later
#include "browserwait/FirstWindowWatch.h"

#include <QGuiApplication>

namespace tilmora {

namespace {

// Under XWayland the browser may be an X client or a Wayland one: both watches,
// whichever sees the window first.
class EitherWindowWatch final : public FirstWindowWatch {
public:
    EitherWindowWatch(std::unique_ptr<FirstWindowWatch> x11, std::unique_ptr<FirstWindowWatch> wayland)
        : x11_(std::move(x11))
        , wayland_(std::move(wayland)) {}

private:
    std::unique_ptr<FirstWindowWatch> x11_;
    std::unique_ptr<FirstWindowWatch> wayland_;
};

} // namespace

std::unique_ptr<FirstWindowWatch> WatchFirstWindow(const ProcessStart& started, FirstWindowSign shown) {
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb")) {
        if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
            return WatchX11FirstWindow(started, std::move(shown));
        }
        return std::make_unique<EitherWindowWatch>(WatchX11FirstWindow(started, shown),
                                                   WatchWaylandFirstWindow(started, shown));
    }
    if (platform.startsWith(QLatin1String("wayland"))) {
        return WatchWaylandFirstWindow(started, std::move(shown));
    }
    return nullptr;
}

} // namespace tilmora
