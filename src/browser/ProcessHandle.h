// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <utility>

namespace tilmora {

// A started process to wait for, owned: its pidfd on Linux, its process HANDLE
// on Windows. Empty when there is nothing to wait for, as for a start handed
// over to D-Bus, which has no process of ours.
class ProcessHandle {
public:
    // The native handle as a number: a file descriptor, or a HANDLE's bits.
    using Native = std::intptr_t;
    static constexpr Native kNone = -1;

    ProcessHandle() = default;
    explicit ProcessHandle(Native native)
        : native_(native) {}
    ~ProcessHandle() { Close(); }
    ProcessHandle(ProcessHandle&& other) noexcept
        : native_(std::exchange(other.native_, kNone)) {}
    ProcessHandle& operator=(ProcessHandle&& other) noexcept {
        if (this != &other) {
            Close();
            native_ = std::exchange(other.native_, kNone);
        }
        return *this;
    }
    ProcessHandle(const ProcessHandle&) = delete;
    ProcessHandle& operator=(const ProcessHandle&) = delete;

    bool Empty() const { return native_ == kNone; }
    Native Get() const { return native_; }

private:
    // Closes the native handle, by the platform's call.
    void Close();

    Native native_ = kNone;
};

} // namespace tilmora
