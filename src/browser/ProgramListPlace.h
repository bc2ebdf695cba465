// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace tilmora {

// Where this system keeps the list of programs the default browser is looked up in, for a
// look-up that did not end: the folder that holds a link leading back into itself where one
// does, otherwise every folder of the list.
std::string UnreadableProgramListPlace();

} // namespace tilmora
