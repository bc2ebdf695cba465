// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/FrameExtents.h"
#include "x11/X11Session_linux.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cmath>

namespace tilmora {

namespace {

// A manager that supports the request answers within a few milliseconds; one that does not
// answer in this time costs no more than this at the window's creation.
constexpr std::chrono::milliseconds kAnswerWait{500};

// Ends the loop when the manager has set the window's _NET_FRAME_EXTENTS, which it does in
// answer to the request even when the value stays the same.
class ExtentsAnswer : public QAbstractNativeEventFilter {
public:
    ExtentsAnswer(QEventLoop& loop, xcb_window_t window, xcb_atom_t extents)
        : loop_(loop)
        , window_(window)
        , extents_(extents) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~ExtentsAnswer() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
    ExtentsAnswer(const ExtentsAnswer&) = delete;
    ExtentsAnswer& operator=(const ExtentsAnswer&) = delete;

    bool nativeEventFilter(const QByteArray& /*eventType*/, void* message, qintptr* /*result*/) override {
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The top bit marks an event that another client sent.
        if ((event->response_type & 0x7F) == XCB_PROPERTY_NOTIFY) {
            const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
            if (change->window == window_ && change->atom == extents_) {
                loop_.quit();
            }
        }
        return false;
    }

private:
    QEventLoop& loop_;
    xcb_window_t window_;
    xcb_atom_t extents_;
};

void RequestExtents(const X11Session& x11, xcb_window_t window) {
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = window;
    request.type = x11.Atom("_NET_REQUEST_FRAME_EXTENTS");
    xcb_send_event(x11.Connection(), 0, x11.RootOf(window),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(x11.Connection());
}

// Waits for the answer without taking the user's input or other programs' messages meanwhile:
// this runs while a window is being made.
void AwaitAnswer(const X11Session& x11, xcb_window_t window, xcb_atom_t extents) {
    QEventLoop loop;
    const ExtentsAnswer answer(loop, window, extents);
    RequestExtents(x11, window);
    QTimer::singleShot(kAnswerWait, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
}

} // namespace

std::optional<QMargins> LearnFrameExtents(QWidget& window) {
    const std::optional<X11Session> x11 = X11Session::OfProgram();
    if (!x11) {
        return std::nullopt;
    }
    // The manager estimates the frame from the hints on the window itself, so it must exist.
    const auto id = static_cast<xcb_window_t>(window.winId());
    if (!x11->ManagerSupports(id, x11->Atom("_NET_REQUEST_FRAME_EXTENTS"))) {
        return std::nullopt;
    }
    const xcb_atom_t extents = x11->Atom("_NET_FRAME_EXTENTS");
    AwaitAnswer(*x11, id, extents);
    // Left, right, top, bottom, in the screen's pixels.
    const std::vector<std::uint32_t> sides = x11->Read(id, extents, XCB_ATOM_CARDINAL);
    if (sides.size() != 4) {
        return std::nullopt;
    }
    const qreal ratio = window.windowHandle()->devicePixelRatio();
    const auto scaled = [ratio](std::uint32_t pixels) {
        return static_cast<int>(std::lround(pixels / ratio));
    };
    return QMargins(scaled(sides[0]), scaled(sides[2]), scaled(sides[1]), scaled(sides[3]));
}

} // namespace tilmora
