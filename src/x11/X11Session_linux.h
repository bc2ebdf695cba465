// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <vector>
#include <xcb/xcb.h>

namespace tilmora {

// The program's own connection to the X server, the one Qt opened, for the few window
// manager hints that Qt has no interface for. Requests are sent at once.
class X11Session {
public:
    // None when the program does not run on an X server (Wayland, offscreen).
    static std::optional<X11Session> OfProgram();

    xcb_connection_t* Connection() const { return connection_; }
    xcb_atom_t Atom(const char* name) const;
    // The root window of the screen that holds the window.
    xcb_window_t RootOf(xcb_window_t window) const;
    // The window's children, bottom first; empty when it is gone.
    std::vector<xcb_window_t> ChildrenOf(xcb_window_t window) const;
    // None when the window is gone.
    std::optional<xcb_get_window_attributes_reply_t> Attributes(xcb_window_t window) const;
    // The 32-bit items of a property; empty when it is missing or of another type or format.
    std::vector<std::uint32_t> Read(xcb_window_t window, xcb_atom_t property, xcb_atom_t type) const;
    void Replace(xcb_window_t window, xcb_atom_t property, xcb_atom_t type,
                 const std::vector<std::uint32_t>& items) const;
    // Whether a window manager runs on the window's screen and names this hint among those it
    // supports. A manager that has ended leaves its check window behind no more.
    bool ManagerSupports(xcb_window_t window, xcb_atom_t hint) const;

private:
    explicit X11Session(xcb_connection_t* connection)
        : connection_(connection) {}

    xcb_connection_t* connection_;
};

} // namespace tilmora
