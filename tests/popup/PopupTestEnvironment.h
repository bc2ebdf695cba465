// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tilmora {

// Once per test program: a private X server, this process's QApplication on it,
// and an environment that the popup program inherits: its web engine stays off
// the network (but for the test's own server) and out of the user's home.
// Returns the display, ":N".
const QString& EnsurePopupTestEnvironment();

} // namespace tilmora
