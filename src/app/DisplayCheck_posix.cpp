// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DisplayCheck.h"

#include <QCoreApplication>
#include <cstdlib>

namespace tilmora {

namespace {

// Words the two refusals of a start without a usable display, from three environment variables.
// One function asks whether any of them is set, the other quotes them after a platform failed to
// start. A variable set to nothing counts as not set for both.
bool IsSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// Gives "DISPLAY=:0" for a set variable and "DISPLAY not set" otherwise.
QString Setting(const char* name) {
    return IsSet(name)
               ? QStringLiteral("%1=%2").arg(QLatin1String(name), QString::fromLocal8Bit(std::getenv(name)))
               : QCoreApplication::translate("DisplayCheck", "%1 not set").arg(QLatin1String(name));
}

} // namespace

std::optional<std::string> MissingDisplayMessage() {
    // A platform chosen by hand (offscreen, vnc, ...) may need no display at all.
    if (IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY") || IsSet("QT_QPA_PLATFORM")) {
        // This says only that a display or platform is named; nothing has tried to reach it yet.
        return std::nullopt;
    }
    return QCoreApplication::translate(
               "DisplayCheck",
               "tilmora: no graphical display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is "
               "set). Start Tilmora from your desktop, or over ssh with X forwarding (ssh -X).")
        .toStdString();
}

std::string UnreachableDisplayMessage() {
    // One call fills all three places, so a percent sign in a value is not taken for a
    // placeholder.
    return QCoreApplication::translate(
               "DisplayCheck",
               "tilmora: no graphical display to open the window on (no display platform could start with "
               "%1, "
               "%2, %3). Start Tilmora from your desktop, or over ssh with X forwarding (ssh -X).")
        .arg(Setting("DISPLAY"), Setting("WAYLAND_DISPLAY"), Setting("QT_QPA_PLATFORM"))
        .toStdString();
}

} // namespace tilmora
