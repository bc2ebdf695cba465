// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

namespace tilmora {

// The one program icon every window shows: its 16x16 and 32x32 images, 256 colours each.
// The images are also reachable as ":/icons/tilmora-16.png" and ":/icons/tilmora-32.png".
QIcon ProgramIcon();

} // namespace tilmora
