#pragma once

#include "browser/ProcessStarter.h"

#include <functional>
#include <memory>

namespace tilmora {

// Called once with the first sign of the window: 1 when it is up, or, where the desktop
// shows only an earlier sign, how many times the time since the start it is due at.
using FirstWindowSign = std::function<void(double windowDueFactor)>;

// Watches for the first window of a started program that keeps running, by
// what this desktop tells about it, and calls `shown` once at its first sign.
class FirstWindowWatch {
public:
    virtual ~FirstWindowWatch() = default;
};

// Null where the desktop tells nothing (the offscreen platform): then only the
// end of the process or the launch's bound ends the wait.
std::unique_ptr<FirstWindowWatch> WatchFirstWindow(const ProcessStart& started, FirstWindowSign shown);

// The forms for X11 and for Wayland, which WatchFirstWindow chooses between.
std::unique_ptr<FirstWindowWatch> WatchX11FirstWindow(const ProcessStart& started, FirstWindowSign shown);
std::unique_ptr<FirstWindowWatch> WatchWaylandFirstWindow(const ProcessStart& started, FirstWindowSign shown);

} // namespace tilmora
