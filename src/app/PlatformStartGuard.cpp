/*
 * While an instance lives, a fatal Qt message prints the stored text to stderr and ends the
 * process with status 1; other messages go on to the previously installed handler.
 */
#include "app/PlatformStartGuard.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace tilmora {

QtMessageHandler PlatformStartGuard::previous_ = nullptr;
std::string PlatformStartGuard::message_;

PlatformStartGuard::PlatformStartGuard(std::string message) {
    // Stored before the handler is installed, because Handle reads it from static state.
    message_ = std::move(message);
    previous_ = qInstallMessageHandler(&PlatformStartGuard::Handle);
}

PlatformStartGuard::~PlatformStartGuard() {
    qInstallMessageHandler(previous_);
}

void PlatformStartGuard::Handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        // Qt's own warnings before the end say which platform failed and how.
        if (previous_ != nullptr) {
            previous_(type, context, message);
        }
        return;
    }
    std::fprintf(stderr, "%s\n", message_.c_str());
    std::_Exit(1);
}

} // namespace tilmora
