// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tilmora {

// Chromium refuses to start its sandbox as root; only then is it turned off,
// for this process and the web engine's own processes. Call before the
// application object is made.
void TurnSandboxOffForRoot();

} // namespace tilmora
