// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/BusObject_linux.h"

namespace tilmora {

inline constexpr char kInstanceInterface[] = "io.github.tilmora.Tilmora";

// The application's own object: org.freedesktop.Application, which the desktop calls for
// an entry with DBusActivatable=true, and the command line a second start hands over.
class ApplicationObject : public BusObject {
public:
    explicit ApplicationObject(const DesktopParts& parts);
    bool Answer(const QDBusMessage& message, const QDBusConnection& connection) override;

private:
    void RunCommandLine(const QDBusMessage& message, const QDBusConnection& connection) const;
};

// The platform data's tokens that let a window come to the front, taken over as this
// process's own before the window is shown.
void UseStartupTokens(const QVariantMap& platformData);

} // namespace tilmora
