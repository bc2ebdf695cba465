// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program and watches the X server for its window with a given title.
// Prints the milliseconds from the start until that window was first drawn, the
// window's width and height, and the program's peak resident memory in KiB:
//   MILLISECONDS WIDTH HEIGHT PEAK_KIB
// The program is ended with SIGTERM shortly after its window is drawn. The
// watch is from outside the program, so any two programs are measured alike.

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <poll.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// Windows come and go while they are watched; an error about one that has gone is no fault.
int IgnoreError(Display*, XErrorEvent*) {
    return 0;
}

pid_t Start(char** argv) {
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[0], argv);
        perror(argv[0]);
        _exit(127);
    }
    return child;
}

bool HasTitle(Display* display, Window window, const std::string& title) {
    char* name = nullptr;
    const bool same = XFetchName(display, window, &name) != 0 && name != nullptr && title == name;
    if (name != nullptr) {
        XFree(name);
    }
    return same;
}

bool NextEvent(Display* display, XEvent& event, Clock::time_point deadline) {
    while (XPending(display) == 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            return false;
        }
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, static_cast<int>(left.count()));
    }
    XNextEvent(display, &event);
    return true;
}

// Waits for the first drawing into a window with the title; 0 when none comes in time.
Window WaitForDrawnWindow(Display* display, int damageEvent, const std::string& title) {
    const auto deadline = Clock::now() + std::chrono::seconds(30);
    XEvent event;
    while (NextEvent(display, event, deadline)) {
        if (event.type == CreateNotify) {
            XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
        } else if (event.type == damageEvent + XDamageNotify) {
            const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
            if (HasTitle(display, damage.drawable, title)) {
                return damage.drawable;
            }
            XDamageSubtract(display, damage.damage, None, None);
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s TITLE PROGRAM [ARGUMENT...]\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "cannot open the X display \"%s\"\n", XDisplayName(nullptr));
        return 2;
    }
    int damageEvent = 0;
    int damageError = 0;
    if (XDamageQueryExtension(display, &damageEvent, &damageError) == 0) {
        std::fprintf(stderr, "the X server has no DAMAGE extension\n");
        return 2;
    }
    XSetErrorHandler(IgnoreError);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const auto start = Clock::now();
    const pid_t child = Start(argv + 2);
    const Window window = WaitForDrawnWindow(display, damageEvent, argv[1]);
    const std::chrono::duration<double, std::milli> shown = Clock::now() - start;
    XWindowAttributes attributes{};
    if (window != 0) {
        XGetWindowAttributes(display, window, &attributes);
        // Lets the first paint finish, so that its memory counts.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    kill(child, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (window == 0) {
        std::fprintf(stderr, "no window titled \"%s\" was drawn\n", argv[1]);
        return 1;
    }
    std::printf("%.3f %d %d %ld\n", shown.count(), attributes.width, attributes.height, usage.ru_maxrss);
    return 0;
}
