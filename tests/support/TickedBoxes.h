// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "search/SearchSelection.h"

#include <string>
#include <vector>

namespace tilmora::testing_support {

// The box names of the sixteen selection boxes, chkdontshow and chkmin that are ticked.
std::vector<std::string> TickedBoxes(const SearchSelection& selection);

} // namespace tilmora::testing_support
