#pragma once

#include <functional>

namespace tilmora {

// Runs `work` on a thread of its own and the event loop meanwhile, so that the windows keep
// answering and no key is lost; returns once `work` has ended. `work` must not touch widgets.
void RunAside(const std::function<void()>& work);

} // namespace tilmora
