// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DisplayPluginStartGuard.h"

#include <cstdio>
#include <cstdlib>

namespace tilmora {

// Replaces Qt's message handler for the guard's lifetime and passes on whatever is not fatal. Qt
// takes a plain function, so the state is static and only one guard may live at a time.
QtMessageHandler DisplayPluginStartGuard::previous_ = nullptr;
DisplayPluginStartGuard::MessageMaker DisplayPluginStartGuard::message_ = nullptr;

DisplayPluginStartGuard::DisplayPluginStartGuard(MessageMaker message) {
    // Set before the handler is installed, since Handle calls it without a null test.
    message_ = message;
    previous_ = qInstallMessageHandler(&DisplayPluginStartGuard::Handle);
}

DisplayPluginStartGuard::~DisplayPluginStartGuard() {
    qInstallMessageHandler(previous_);
}

void DisplayPluginStartGuard::Handle(QtMsgType type, const QMessageLogContext& context,
                                     const QString& message) {
    if (type != QtFatalMsg) {
        // Qt's own warnings before the end say which platform failed and how.
        if (previous_ != nullptr) {
            previous_(type, context, message);
        }
        return;
    }
    std::fprintf(stderr, "%s\n", message_().c_str());
    // Ends without destructors or exit handlers, as the application object is only half made.
    std::_Exit(1);
}

} // namespace tilmora
