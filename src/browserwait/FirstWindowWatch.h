// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "browser/ProcessStarter.h"

#include <functional>
#include <memory>

namespace tilmora {

// Called once with the first sign of the window: how many times the time since the start
// the browser is ready for the next address at.
using FirstWindowSign = std::function<void(double readyFactor)>;

// A browser's first window is not yet the moment it takes the next address safely. Measured
// on two busy cores under X11: Firefox, which loads the address it started with only after its
// window's first paint, asked for it 1.3 to 2 times as long after its start as its window took,
// and an address handed over before that was now and then lost (1 first search in about 40
// with a never-used profile; its first-run tab stood in that site's place). So a sign where
// the window is up tells twice the time so far.
inline constexpr double kReadyPerWindowTime = 2.0;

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
