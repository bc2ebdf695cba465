// SPDX-License-Identifier: GPL-3.0-or-later
// flock has no timed form. Polling it is unfair: a writer that saves again at once takes the
// lock back before a sleeping waiter looks, so under many writers a waiter can miss its
// whole wait. So the wait blocks, as the kernel's waiters are woken at each release, and a
// timer signal to this thread alone (a Linux form) ends it in time.
#include "settings/FolderLock.h"

#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <mutex>
#include <sys/file.h>
#include <unistd.h>

// Glibc names the field only from version 2.35 on; the kernel's layout is older.
#ifndef sigev_notify_thread_id
#define sigev_notify_thread_id _sigev_un._tid
#endif

namespace tilmora {

namespace {

// A signal nothing else of the program uses; its handler only interrupts the wait.
int WakeSignal() {
    return SIGRTMIN + 7;
}

void InstallWakeHandler() {
    static std::once_flag installed;
    std::call_once(installed, [] {
        struct sigaction action {};
        action.sa_handler = [](int) {
        };
        sigemptyset(&action.sa_mask);
        action.sa_flags = 0; // no SA_RESTART: the signal must end the blocked flock
        ::sigaction(WakeSignal(), &action, nullptr);
    });
}

bool HasNoLocks(int error) {
    return error == ENOLCK || error == EOPNOTSUPP || error == EBADF || error == EINVAL;
}

// Blocks in flock until it is held or `wait` has passed.
int WaitForLock(int fd, std::chrono::milliseconds wait) {
    InstallWakeHandler();
    sigevent event{};
    event.sigev_notify = SIGEV_THREAD_ID;
    event.sigev_signo = WakeSignal();
    event.sigev_notify_thread_id = ::gettid();
    timer_t timer{};
    if (::timer_create(CLOCK_MONOTONIC, &event, &timer) != 0) {
        return errno;
    }
    const auto deadline = std::chrono::steady_clock::now() + wait;
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(wait);
    itimerspec when{};
    when.it_value.tv_sec = seconds.count();
    when.it_value.tv_nsec = std::chrono::duration_cast<std::chrono::nanoseconds>(wait - seconds).count();
    // Again every 50 ms after that, in case the first signal came just before flock blocked.
    when.it_interval.tv_nsec = 50'000'000;
    int error = ::timer_settime(timer, 0, &when, nullptr) == 0 ? 0 : errno;
    while (error == 0 && ::flock(fd, LOCK_EX) != 0) {
        if (errno != EINTR) {
            error = errno;
        } else if (std::chrono::steady_clock::now() >= deadline) {
            error = EWOULDBLOCK;
        }
    }
    ::timer_delete(timer);
    return error;
}

} // namespace

FolderLock::FolderLock(const std::filesystem::path& folder, std::chrono::milliseconds wait)
    : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (fd_ < 0) {
        error_ = errno;
        return;
    }
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        return;
    }
    // A timer of zero would never fire.
    error_ = errno != EWOULDBLOCK ? errno : wait.count() > 0 ? WaitForLock(fd_, wait) : EWOULDBLOCK;
    if (HasNoLocks(error_)) {
        error_ = 0;
    }
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

} // namespace tilmora
