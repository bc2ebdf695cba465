// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/BrowserOutput.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <syslog.h>

namespace tilmora {

namespace {

using StreamFd = int (*)(const char* identifier, int priority, int levelPrefix);

// libsystemd is opened at the first start, as GIO is: most runs of the program
// never start a browser.
StreamFd JournalStream() {
    static const StreamFd call = [] {
        void* library = dlopen("libsystemd.so.0", RTLD_NOW | RTLD_LOCAL);
        return library == nullptr ? nullptr
                                  : reinterpret_cast<StreamFd>(dlsym(library, "sd_journal_stream_fd"));
    }();
    return call;
}

} // namespace

int OpenBrowserOutput(const std::string& identifier) {
    if (const StreamFd stream = JournalStream()) {
        // Fails, negative, where no journal listens.
        const int fd = stream(identifier.c_str(), LOG_INFO, 0);
        if (fd >= 0) {
            fcntl(fd, F_SETFD, FD_CLOEXEC);
            return fd;
        }
    }
    return open("/dev/null", O_WRONLY | O_CLOEXEC);
}

} // namespace tilmora
