// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <string>

namespace tilmora {

// While it lives, a fatal message from Qt ends the program with the program's
// own no-display message, made by `message` then, and status 1. Qt has no error return for a display
// platform that cannot start (a DISPLAY with no X server behind it, a Wayland
// platform with no compositor): it reports that as fatal and aborts. So the
// guard is held while the application object is made, and only then.
class DisplayPluginStartGuard {
public:
    using MessageMaker = std::string (*)();
    explicit DisplayPluginStartGuard(MessageMaker message);
    ~DisplayPluginStartGuard();
    DisplayPluginStartGuard(const DisplayPluginStartGuard&) = delete;
    DisplayPluginStartGuard& operator=(const DisplayPluginStartGuard&) = delete;

private:
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message);

    static QtMessageHandler previous_;
    static MessageMaker message_;
};

} // namespace tilmora
