// SPDX-License-Identifier: GPL-3.0-or-later
#include "StandInProcess.h"

#include <windows.h>

namespace tilmora::testing_support {

// A real handle of this very process, which CloseHandle closes like a started one's.
ProcessHandle StandInProcess() {
    HANDLE self = nullptr;
    DuplicateHandle(GetCurrentProcess(), GetCurrentProcess(), GetCurrentProcess(), &self, SYNCHRONIZE, FALSE,
                    0);
    return ProcessHandle(reinterpret_cast<ProcessHandle::Native>(self));
}

} // namespace tilmora::testing_support
