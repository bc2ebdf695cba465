// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DisplayCheck.h"

#include <QCoreApplication>

namespace tilmora {

// A Windows program always has its desktop to open windows on.
std::optional<std::string> MissingDisplayMessage() {
    return std::nullopt;
}

std::string UnreachableDisplayMessage() {
    return QCoreApplication::translate(
               "DisplayCheck", "tilmora: the windows could not be opened (Qt's Windows platform did not "
                               "start). Reinstall Tilmora.")
        .toStdString();
}

} // namespace tilmora
