// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/DesktopBus.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QString>
#include <functional>

namespace tilmora {

// One object of this instance on the session bus. The subclasses answer its methods; the
// work of a search runs after the answer, from the event loop, since a search runs the
// loop itself while it waits for browsers.
class BusObject : public QDBusVirtualObject {
public:
    BusObject(const DesktopParts& parts, QString introspection)
        : parts_(parts)
        , introspection_(std::move(introspection)) {}

    QString introspect(const QString&) const override { return introspection_; }
    // Answers the introspection here, every other call in Answer.
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) final;

protected:
    virtual bool Answer(const QDBusMessage& message, const QDBusConnection& connection) = 0;
    const DesktopParts& Parts() const { return parts_; }
    // Runs `work` once the event loop is back, as long as the window is there.
    void Later(std::function<void()> work) const;
    // An error answer for a method this object does not have.
    static bool Unknown(const QDBusMessage& message, const QDBusConnection& connection);

private:
    DesktopParts parts_;
    QString introspection_;
};

} // namespace tilmora
