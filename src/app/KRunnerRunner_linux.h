// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/BusObject_linux.h"

namespace tilmora {

// KRunner's D-Bus runner (org.kde.krunner1): one match for a query of two characters or
// more, which searches the ticked sites, or a keyword's.
class KRunnerRunner : public BusObject {
public:
    explicit KRunnerRunner(const DesktopParts& parts);
    bool Answer(const QDBusMessage& message, const QDBusConnection& connection) override;
};

} // namespace tilmora
