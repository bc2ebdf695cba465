#include "app/PlatformStartGuard.h"

#include "app/DisplayCheck.h"

#include <cstdio>
#include <cstdlib>

namespace tilmora {

QtMessageHandler PlatformStartGuard::previous_ = nullptr;

PlatformStartGuard::PlatformStartGuard() {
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
    std::fprintf(stderr, "%s\n", UnreachableDisplayMessage().c_str());
    std::_Exit(1);
}

} // namespace tilmora
