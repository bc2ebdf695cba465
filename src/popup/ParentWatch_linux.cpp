// SPDX-License-Identifier: GPL-3.0-or-later
#include "popup/ParentWatch.h"

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace tilmora {

bool EndWithParent(std::int64_t parent) {
    // SIGKILL so that nothing inside the web engine can delay the end.
    if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0) {
        return false;
    }
    // The parent may have ended before the request took effect; we have been
    // handed to another process then.
    return getppid() == parent;
}

} // namespace tilmora
