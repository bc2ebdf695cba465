// SPDX-License-Identifier: GPL-3.0-or-later
#include "StandInProcess.h"

#include <unistd.h>

namespace tilmora::testing_support {

// Duplicates standard input's descriptor, so closing the handle leaves standard input open.
ProcessHandle StandInProcess() {
    return ProcessHandle(dup(STDIN_FILENO));
}

} // namespace tilmora::testing_support
