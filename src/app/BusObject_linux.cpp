// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/BusObject_linux.h"

#include <QTimer>

namespace tilmora {

// Handles each message to a bus object by answering Introspect itself, with introspection_ set
// inside a node element, and by passing everything else to the subclass's Answer, which can use
// Later and Unknown.
bool BusObject::handleMessage(const QDBusMessage& message, const QDBusConnection& connection) {
    if (message.interface() == QLatin1String("org.freedesktop.DBus.Introspectable") &&
        message.member() == QLatin1String("Introspect")) {
        connection.send(message.createReply(
            QStringLiteral(
                "<!DOCTYPE node PUBLIC \"-//freedesktop//DTD D-BUS Object Introspection 1.0//EN\" "
                "\"http://www.freedesktop.org/standards/dbus/1.0/introspect.dtd\">\n<node>\n"
                "<interface name=\"org.freedesktop.DBus.Introspectable\"><method name=\"Introspect\">"
                "<arg type=\"s\" name=\"xml_data\" direction=\"out\"/></method></interface>\n") +
            introspection_ + QStringLiteral("</node>\n")));
        return true;
    }
    return Answer(message, connection);
}

void BusObject::Later(std::function<void()> work) const {
    // Runs once control is back in the event loop. With the window as context, the work is dropped
    // if the window is destroyed first.
    QTimer::singleShot(0, &parts_.window, std::move(work));
}

bool BusObject::Unknown(const QDBusMessage& message, const QDBusConnection& connection) {
    connection.send(message.createErrorReply(
        QDBusError::UnknownMethod,
        QStringLiteral("No method %1.%2").arg(message.interface(), message.member())));
    // True because the error reply already answers the message.
    return true;
}

} // namespace tilmora
