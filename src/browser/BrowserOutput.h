// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace tilmora {

// A file descriptor for a started program's output, owned by the caller: a
// stream into the system journal under `identifier` where a journal runs,
// otherwise /dev/null. Never this program's own output, so that a browser's
// messages stay out of the terminal Tilmora was started from.
int OpenBrowserOutput(const std::string& identifier);

} // namespace tilmora
