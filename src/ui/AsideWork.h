// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <functional>

namespace tilmora {

// Runs `work` on a thread of its own and the event loop meanwhile, until the work is done or
// `bound` has passed; false when `bound` passed. The thread then goes on by itself and ends
// with the work, or with the program.
bool RunAsideWhileAnswering(std::function<void()> work, std::chrono::milliseconds bound);

// Runs `work` on a thread of its own and the event loop meanwhile, so that the windows keep
// answering and no key is lost; returns once `work` has ended. `work` must not touch widgets.
void RunAsideUntilDone(const std::function<void()>& work);

} // namespace tilmora
