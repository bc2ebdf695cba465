// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/BusObject_linux.h"

namespace tilmora {

// GNOME Shell's search provider (org.gnome.Shell.SearchProvider2): one result for what is
// typed, which searches the ticked sites, or a keyword's.
class ShellSearchProvider : public BusObject {
public:
    explicit ShellSearchProvider(const DesktopParts& parts);
    bool Answer(const QDBusMessage& message, const QDBusConnection& connection) override;

private:
    QList<QVariantMap> Metas(const QStringList& identifiers) const;
};

} // namespace tilmora
