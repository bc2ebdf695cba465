// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tilmora {

// Keeps the web engine's console chatter (its own log lines and the pages'
// console messages) out of the user's terminal, unless QT_LOGGING_RULES asks
// for logging. Call before the application object is made.
void QuietWebEngineUnlessAsked();

} // namespace tilmora
