// SPDX-License-Identifier: GPL-3.0-or-later
#include "popup/WebEngineLogging.h"

#include <QByteArray>
#include <QLoggingCategory>

namespace tilmora {

void QuietWebEngineUnlessAsked() {
    if (qEnvironmentVariableIsSet("QT_LOGGING_RULES")) {
        return;
    }
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webengine*=false\njs=false\njs.*=false"));
    // Chromium's own log goes to standard error, from every one of its processes;
    // only what ends it is still said.
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    flags.append(flags.isEmpty() ? "" : " ").append("--log-level=3");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
}

} // namespace tilmora
