// SPDX-License-Identifier: GPL-3.0-or-later
#include "browserwait/FirstWindowWatch.h"
#include "browserwait/ProcessTree.h"
#include "browserwait/StartupMessage.h"
#include "x11/X11Session_linux.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QTimer>
#include <cstring>
#include <map>
#include <optional>
#include <vector>
#include <xcb/xcb.h>

namespace tilmora {

namespace {

constexpr std::chrono::milliseconds kWindowPoll{100};

// The first window shows by two signs, whichever comes first: the startup-notification
// "remove" message with the launch's id, broadcast on the root window when a program
// that takes part in the protocol maps its first window; or, for programs that do not,
// a shown top-level window whose _NET_WM_PID is a process of the started tree.
class X11FirstWindow final : public FirstWindowWatch, public QAbstractNativeEventFilter {
public:
    X11FirstWindow(const X11Session& x11, const ProcessStart& started, FirstWindowSign shown)
        : x11_(x11)
        , root_(xcb_setup_roots_iterator(xcb_get_setup(x11.Connection())).data->root)
        , startupId_(started.startupId)
        , processId_(started.processId)
        , shown_(std::move(shown))
        , messageBegin_(x11.Atom("_NET_STARTUP_INFO_BEGIN"))
        , message_(x11.Atom("_NET_STARTUP_INFO"))
        , clientList_(x11.Atom("_NET_CLIENT_LIST"))
        , windowPid_(x11.Atom("_NET_WM_PID")) {
        ListenOnRoot();
        QCoreApplication::instance()->installNativeEventFilter(this);
        poll_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&poll_, &QTimer::timeout, [this] { CheckWindows(); });
        poll_.start(kWindowPoll);
    }
    ~X11FirstWindow() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
    X11FirstWindow(const X11FirstWindow&) = delete;
    X11FirstWindow& operator=(const X11FirstWindow&) = delete;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        constexpr std::uint8_t kSentFlag = 0x80;
        auto* event = static_cast<xcb_generic_event_t*>(message);
        if (type == "xcb_generic_event_t" && (event->response_type & ~kSentFlag) == XCB_CLIENT_MESSAGE) {
            Receive(*reinterpret_cast<xcb_client_message_event_t*>(event));
        }
        return false;
    }

private:
    // The messages come as client messages sent to the root window for its
    // property-change listeners; the windows' own listening there stays.
    void ListenOnRoot() {
        const auto attributes = x11_.Attributes(root_);
        const std::uint32_t mask =
            (attributes ? attributes->your_event_mask : 0) | XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(x11_.Connection(), root_, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(x11_.Connection());
    }

    // A message comes in pieces of 20 bytes from one sender window, the first as
    // _NET_STARTUP_INFO_BEGIN, up to a NUL byte.
    void Receive(const xcb_client_message_event_t& event) {
        if (event.format != 8 || (event.type != messageBegin_ && event.type != message_)) {
            return;
        }
        std::string& text = pieces_[event.window];
        if (event.type == messageBegin_) {
            text.clear();
        }
        const auto* bytes = reinterpret_cast<const char*>(event.data.data8);
        const std::size_t length = strnlen(bytes, sizeof event.data.data8);
        text.append(bytes, length);
        if (length < sizeof event.data.data8) {
            const bool ends = !startupId_.empty() && EndsStartup(text, startupId_);
            pieces_.erase(event.window);
            if (ends) {
                Shown();
            }
        }
    }

    // With a window manager, the windows it manages; without one, the root's children.
    std::vector<xcb_window_t> TopLevelWindows() {
        std::vector<xcb_window_t> windows = x11_.Read(root_, clientList_, XCB_ATOM_WINDOW);
        return windows.empty() ? x11_.ChildrenOf(root_) : windows;
    }

    bool IsShownWindowOf(xcb_window_t window, const ProcessTree& tree) {
        const std::vector<std::uint32_t> pid = x11_.Read(window, windowPid_, XCB_ATOM_CARDINAL);
        if (pid.empty() || !tree.members.contains(pid.front())) {
            return false;
        }
        const auto attributes = x11_.Attributes(window);
        return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    }

    void CheckWindows() {
        const ProcessTree tree = ReadProcessTree(processId_);
        for (const xcb_window_t window : TopLevelWindows()) {
            if (!tree.members.empty() && IsShownWindowOf(window, tree)) {
                Shown();
                return;
            }
        }
    }

    void Shown() {
        poll_.stop();
        if (shown_) {
            std::exchange(shown_, nullptr)(kReadyPerWindowTime);
        }
    }

    X11Session x11_;
    xcb_window_t root_;
    std::string startupId_;
    std::int64_t processId_;
    FirstWindowSign shown_;
    xcb_atom_t messageBegin_;
    xcb_atom_t message_;
    xcb_atom_t clientList_;
    xcb_atom_t windowPid_;
    std::map<xcb_window_t, std::string> pieces_;
    QTimer poll_;
};

} // namespace

std::unique_ptr<FirstWindowWatch> WatchX11FirstWindow(const ProcessStart& started, FirstWindowSign shown) {
    const std::optional<X11Session> x11 = X11Session::OfProgram();
    if (!x11) {
        return nullptr;
    }
    return std::make_unique<X11FirstWindow>(*x11, started, std::move(shown));
}

} // namespace tilmora
