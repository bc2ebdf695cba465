// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CaptionOnlyHints.h"
#include "x11/X11Session_linux.h"

#include <QWidget>
#include <algorithm>

namespace tilmora {

namespace {

// The Motif window manager hints, which most X11 window managers read for the frame they draw.
// Qt writes them too, but has no set of window flags that gives decorations without buttons.
constexpr std::uint32_t kMotifFunctionsGiven = 1U << 0;
constexpr std::uint32_t kMotifDecorationsGiven = 1U << 1;
constexpr std::uint32_t kMotifMove = 1U << 2;
constexpr std::uint32_t kMotifBorder = 1U << 1;
constexpr std::uint32_t kMotifTitle = 1U << 3;

void RequestNoTaskBarButton(const X11Session& x11, xcb_window_t window) {
    // A manager reads it when the window is mapped; Qt adds its own states to what it finds there.
    const xcb_atom_t state = x11.Atom("_NET_WM_STATE");
    const xcb_atom_t skipTaskBar = x11.Atom("_NET_WM_STATE_SKIP_TASKBAR");
    std::vector<std::uint32_t> states = x11.Read(window, state, XCB_ATOM_ATOM);
    if (std::find(states.begin(), states.end(), skipTaskBar) == states.end()) {
        states.push_back(skipTaskBar);
        x11.Replace(window, state, XCB_ATOM_ATOM, states);
    }
}

} // namespace

void RequestCaptionOnly(QWidget& window) {
    const std::optional<X11Session> x11 = X11Session::OfProgram();
    const auto id = static_cast<xcb_window_t>(window.internalWinId());
    if (!x11 || id == XCB_WINDOW_NONE) {
        return;
    }
    const xcb_atom_t motif = x11->Atom("_MOTIF_WM_HINTS");
    // Flags, functions, decorations, input mode, status.
    x11->Replace(
        id, motif, motif,
        {kMotifFunctionsGiven | kMotifDecorationsGiven, kMotifMove, kMotifBorder | kMotifTitle, 0, 0});
    RequestNoTaskBarButton(*x11, id);
}

} // namespace tilmora
