// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/ProcessHandle.h"

#include <windows.h>

namespace tilmora {

// Closes the HANDLE, which does not end the process, and empties the handle.
void ProcessHandle::Close() {
    if (!Empty()) {
        CloseHandle(reinterpret_cast<HANDLE>(native_));
        native_ = kNone;
    }
}

} // namespace tilmora
