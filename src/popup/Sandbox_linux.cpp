// SPDX-License-Identifier: GPL-3.0-or-later
#include "popup/Sandbox.h"

#include <QByteArray>
#include <unistd.h>

namespace tilmora {

// Judges by the effective user id and passes the choice on through the environment, which child
// processes inherit.
void TurnSandboxOffForRoot() {
    if (geteuid() == 0) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", QByteArrayLiteral("1"));
    }
}

} // namespace tilmora
