// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/ProcessHandle.h"

#include <unistd.h>

namespace tilmora {

// Closes the descriptor and empties the handle, so a second call does nothing.
void ProcessHandle::Close() {
    if (!Empty()) {
        close(static_cast<int>(native_));
        native_ = kNone;
    }
}

} // namespace tilmora
