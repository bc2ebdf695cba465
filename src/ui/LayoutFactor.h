// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tilmora {

// The one layout factor of every window of the program: the least at which no
// caption of the main window, the alert dialog or the About box is clipped, so
// that all of them keep the proportions of their twip sizes to each other. Needs
// the application object and its style; worked out once at start.
double CommonLayoutFactor();

} // namespace tilmora
