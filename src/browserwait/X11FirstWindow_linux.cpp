#include "browserwait/FirstWindowWatch.h"
#include "browserwait/ProcessTree.h"
#include "browserwait/StartupMessage.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>
#include <cstring>
#include <map>
#include <vector>
#include <xcb/xcb.h>

namespace tilmora {

namespace {

constexpr std::chrono::milliseconds kWindowPoll{100};

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr);
    const xcb_atom_t atom = reply == nullptr ? xcb_atom_t{XCB_ATOM_NONE} : reply->atom;
    std::free(reply);
    return atom;
}

// The first window shows by two signs, whichever comes first: the startup-notification
// "remove" message with the launch's id, broadcast on the root window when a program
// that takes part in the protocol maps its first window; or, for programs that do not,
// a shown top-level window whose _NET_WM_PID is a process of the started tree.
class X11FirstWindow final : public FirstWindowWatch, public QAbstractNativeEventFilter {
public:
    X11FirstWindow(xcb_connection_t* connection, const ProcessStart& started, FirstWindowSign shown)
        : connection_(connection)
        , root_(xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root)
        , startupId_(started.startupId)
        , processId_(started.processId)
        , shown_(std::move(shown))
        , messageBegin_(Atom(connection, "_NET_STARTUP_INFO_BEGIN"))
        , message_(Atom(connection, "_NET_STARTUP_INFO"))
        , clientList_(Atom(connection, "_NET_CLIENT_LIST"))
        , windowPid_(Atom(connection, "_NET_WM_PID")) {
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
        xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
            connection_, xcb_get_window_attributes(connection_, root_), nullptr);
        const std::uint32_t mask =
            (attributes == nullptr ? 0 : attributes->your_event_mask) | XCB_EVENT_MASK_PROPERTY_CHANGE;
        std::free(attributes);
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection_);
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
        std::vector<xcb_window_t> windows;
        xcb_get_property_reply_t* list = xcb_get_property_reply(
            connection_, xcb_get_property(connection_, 0, root_, clientList_, XCB_ATOM_WINDOW, 0, 4096),
            nullptr);
        if (list != nullptr && list->format == 32) {
            const auto* first = static_cast<xcb_window_t*>(xcb_get_property_value(list));
            windows.assign(first, first + xcb_get_property_value_length(list) / 4);
        }
        std::free(list);
        if (windows.empty()) {
            if (xcb_query_tree_reply_t* tree =
                    xcb_query_tree_reply(connection_, xcb_query_tree(connection_, root_), nullptr)) {
                const xcb_window_t* children = xcb_query_tree_children(tree);
                windows.assign(children, children + xcb_query_tree_children_length(tree));
                std::free(tree);
            }
        }
        return windows;
    }

    bool IsShownWindowOf(xcb_window_t window, const ProcessTree& tree) {
        const auto pidCookie = xcb_get_property(connection_, 0, window, windowPid_, XCB_ATOM_CARDINAL, 0, 1);
        const auto mapCookie = xcb_get_window_attributes(connection_, window);
        xcb_get_property_reply_t* pid = xcb_get_property_reply(connection_, pidCookie, nullptr);
        xcb_get_window_attributes_reply_t* map =
            xcb_get_window_attributes_reply(connection_, mapCookie, nullptr);
        const bool shown = pid != nullptr && map != nullptr && pid->format == 32 &&
                           xcb_get_property_value_length(pid) == 4 &&
                           map->map_state == XCB_MAP_STATE_VIEWABLE &&
                           tree.members.contains(*static_cast<std::uint32_t*>(xcb_get_property_value(pid)));
        std::free(pid);
        std::free(map);
        return shown;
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

    xcb_connection_t* connection_;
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
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr) {
        return nullptr;
    }
    return std::make_unique<X11FirstWindow>(x11->connection(), started, std::move(shown));
}

} // namespace tilmora
