#pragma once

#include "browser/ProcessStarter.h"

#include <functional>
#include <memory>

namespace tilmora {

// Watches for the first window of a started program that keeps running, by
// what this desktop tells about it, and calls `shown` once when it is up.
class FirstWindowWatch {
public:
    virtual ~FirstWindowWatch() = default;
};

// Null where the desktop tells nothing (the offscreen platform): then only the
// end of the process or the launch's bound ends the wait.
std::unique_ptr<FirstWindowWatch> WatchFirstWindow(const ProcessStart& started, std::function<void()> shown);

// The forms for X11 and for Wayland, which WatchFirstWindow chooses between.
std::unique_ptr<FirstWindowWatch> WatchX11FirstWindow(const ProcessStart& started,
                                                      std::function<void()> shown);
std::unique_ptr<FirstWindowWatch> WatchWaylandFirstWindow(const ProcessStart& started,
                                                          std::function<void()> shown);

} // namespace tilmora
