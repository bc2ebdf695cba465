// SPDX-License-Identifier: GPL-3.0-or-later
#include "x11/X11Session_linux.h"

#include <QGuiApplication>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace tilmora {

namespace {

// xcb hands out replies that the caller frees with free().
template <typename Reply> using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

// Takes over a reply so that it is freed on every way out of the caller. The null that xcb returns
// for a failed request stays null and tests as false.
template <typename Reply> ReplyPointer<Reply> Own(Reply* reply) {
    return ReplyPointer<Reply>(reply, &std::free);
}

} // namespace

std::optional<X11Session> X11Session::OfProgram() {
    auto* x11 = qGuiApp == nullptr ? nullptr : qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr) {
        return std::nullopt;
    }
    return X11Session(x11->connection());
}

xcb_atom_t X11Session::Atom(const char* name) const {
    // The 0 lets the server create a name it does not know yet, so NONE comes back only for a
    // failed request.
    const auto cookie = xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    const auto reply = Own(xcb_intern_atom_reply(connection_, cookie, nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

xcb_window_t X11Session::RootOf(xcb_window_t window) const {
    const auto reply = Own(xcb_query_tree_reply(connection_, xcb_query_tree(connection_, window), nullptr));
    return reply ? reply->root : xcb_window_t{XCB_WINDOW_NONE};
}

std::vector<xcb_window_t> X11Session::ChildrenOf(xcb_window_t window) const {
    const auto reply = Own(xcb_query_tree_reply(connection_, xcb_query_tree(connection_, window), nullptr));
    if (!reply) {
        return {};
    }
    const xcb_window_t* children = xcb_query_tree_children(reply.get());
    // The children lie inside the reply's own memory, so they are copied into the vector before
    // the reply is freed.
    return {children, children + xcb_query_tree_children_length(reply.get())};
}

std::optional<xcb_get_window_attributes_reply_t> X11Session::Attributes(xcb_window_t window) const {
    const auto reply = Own(xcb_get_window_attributes_reply(
        connection_, xcb_get_window_attributes(connection_, window), nullptr));
    if (!reply) {
        return std::nullopt;
    }
    return *reply;
}

std::vector<std::uint32_t> X11Session::Read(xcb_window_t window, xcb_atom_t property, xcb_atom_t type) const {
    // The length is counted in 32-bit units: at most 4096 items, or 16384 bytes, come back, and a
    // longer property is cut there.
    constexpr std::uint32_t kMostItems = 4096;
    const auto cookie = xcb_get_property(connection_, 0, window, property, type, 0, kMostItems);
    const auto reply = Own(xcb_get_property_reply(connection_, cookie, nullptr));
    // A missing property still gets a reply, with type NONE and format 0, so a reply alone does
    // not prove that there are 32-bit items to read.
    if (!reply || reply->type != type || reply->format != 32) {
        return {};
    }
    const auto* items = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return {items, items + reply->value_len};
}

void X11Session::Replace(xcb_window_t window, xcb_atom_t property, xcb_atom_t type,
                         const std::vector<std::uint32_t>& items) const {
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window, property, type, 32,
                        static_cast<std::uint32_t>(items.size()), items.data());
    // xcb only buffers a request that has no reply; without the flush the change could wait for
    // some later call.
    xcb_flush(connection_);
}

// Suppose the root's check property names window 7: window 7 must hold the same property with the
// value 7, and only then is the hint looked for in the root's list. Each helper waits for its
// reply, so a full check takes six round trips.
bool X11Session::ManagerSupports(xcb_window_t window, xcb_atom_t hint) const {
    const xcb_window_t root = RootOf(window);
    const xcb_atom_t check = Atom("_NET_SUPPORTING_WM_CHECK");
    const std::vector<std::uint32_t> manager = Read(root, check, XCB_ATOM_WINDOW);
    // The manager's own window names itself; a stale root property names a window that is gone.
    if (manager.size() != 1 || Read(manager.front(), check, XCB_ATOM_WINDOW) != manager) {
        return false;
    }
    const std::vector<std::uint32_t> supported = Read(root, Atom("_NET_SUPPORTED"), XCB_ATOM_ATOM);
    return std::find(supported.begin(), supported.end(), hint) != supported.end();
}

} // namespace tilmora
