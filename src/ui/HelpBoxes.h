// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/ModalBox.h"

namespace tilmora {

// Help > Howto: the short guide, seven lines joined by CR LF.
ModalBoxRequest HowtoBox();

// The About box's joke message.
ModalBoxRequest EasterEggBox();

} // namespace tilmora
