// SPDX-License-Identifier: GPL-3.0-or-later
#include "XvfbServer.h"

#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <xcb/xcb.h>

namespace tilmora::testing_support {

XvfbServer::XvfbServer() {
    // -displayfd picks a free display and writes its number once the server is ready.
    const QString screen = QStringLiteral("%1x%2x24").arg(kScreenWidth).arg(kScreenHeight);
    xvfb_.setStandardErrorFile(QProcess::nullDevice());
    xvfb_.start(QStringLiteral("Xvfb"),
                {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                 QStringLiteral("0"), screen, QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    if (!xvfb_.waitForStarted() || !xvfb_.waitForReadyRead(20000)) {
        throw std::runtime_error("Xvfb did not start");
    }
    display_ = QStringLiteral(":") + QString::fromLatin1(xvfb_.readLine().trimmed());
}

XvfbServer::~XvfbServer() {
    xvfb_.terminate();
    xvfb_.waitForFinished();
}

namespace {

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const auto cookie = xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

} // namespace

void RequestWindowClose(const QString& display, unsigned long window) {
    xcb_connection_t* connection = xcb_connect(display.toLatin1().constData(), nullptr);
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = static_cast<xcb_window_t>(window);
    event.type = Atom(connection, "WM_PROTOCOLS");
    event.data.data32[0] = Atom(connection, "WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    // Checked, so that the server has carried the request out before we hang up: a server
    // that sees the hangup before it has read the request drops it unread, which a busy
    // server does more often than not.
    std::free(xcb_request_check(connection,
                                xcb_send_event_checked(connection, 0, event.window, XCB_EVENT_MASK_NO_EVENT,
                                                       reinterpret_cast<const char*>(&event))));
    xcb_disconnect(connection);
}

} // namespace tilmora::testing_support

namespace tilmora::testing_support {

QStringList WindowClass(const QString& display, unsigned long window) {
    xcb_connection_t* connection = xcb_connect(display.toLatin1().constData(), nullptr);
    const auto cookie = xcb_get_property(connection, 0, static_cast<xcb_window_t>(window), XCB_ATOM_WM_CLASS,
                                         XCB_ATOM_STRING, 0, 1024);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    QStringList parts;
    if (reply != nullptr) {
        // Two strings, each ended by a NUL.
        const QByteArray value(static_cast<const char*>(xcb_get_property_value(reply)),
                               xcb_get_property_value_length(reply));
        for (const QByteArray& part : value.split('\0')) {
            if (!part.isEmpty()) {
                parts << QString::fromLatin1(part);
            }
        }
        std::free(reply);
    }
    xcb_disconnect(connection);
    return parts;
}

} // namespace tilmora::testing_support
