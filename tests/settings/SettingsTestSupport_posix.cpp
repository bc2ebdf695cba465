// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsTestSupport.h"

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace tilmora::testing_support {

namespace {

// Runs test bodies in forked child processes and brings their text back through a pipe, so that a
// child can give up root for good while the test process keeps it. RunUnprivileged builds on
// RunInChild, which in turn uses StartChild and WaitForChild. kNobody serves as both user and
// group id.
constexpr uid_t kNobody = 65534;

} // namespace

int StartChild(const std::function<void()>& body) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        body();
        ::_exit(0);
    }
    return pid;
}

int WaitForChild(int pid) {
    int status = 0;
    // A signal can interrupt waitpid before the child has ended. Returning then would give status
    // 0, which reads as a normal exit.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

std::string RunUnprivileged(const std::function<std::string()>& body) {
    return RunInChild([&] {
        // The group changes first, because setgid would be refused once setuid has given up root.
        if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) {
            ::_exit(2);
        }
        return body();
    });
}

std::string RunInChild(const std::function<std::string()>& body) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) {
        return "<no pipe>";
    }
    const int pid = StartChild([&] {
        ::close(pipeEnds[0]);
        const std::string result = body();
        // A short or failed write ends the child with 3, so a cut-off result becomes "<child
        // failed>".
        const ssize_t wrote = ::write(pipeEnds[1], result.data(), result.size());
        ::_exit(wrote == static_cast<ssize_t>(result.size()) ? 0 : 3);
    });
    ::close(pipeEnds[1]);
    std::string result;
    char buffer[4096];
    // The parent's writing end is closed by now; otherwise read would never report the end.
    // Reading comes before waiting, because a child with more text than the pipe holds would block
    // in write and never exit.
    for (ssize_t got; (got = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
        result.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(pipeEnds[0]);
    const int status = WaitForChild(pid);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? result : "<child failed>";
}

void GiveToUnprivileged(const std::filesystem::path& path) {
    if (::geteuid() == 0 && ::lchown(path.c_str(), kNobody, kNobody) != 0) {
        throw std::runtime_error("lchown failed");
    }
}

} // namespace tilmora::testing_support
