// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace tilmora {

// The bytes an address takes of one start's argument room: its text, its NUL and its
// pointer in the program's argument list.
std::size_t ArgumentCost(const std::string& address);

// The addresses in order, in as few runs as fit each in `room`; an address too big for the
// room by itself gets a run of its own, whose start then tells that it is too long.
std::vector<std::vector<std::string>> SplitIntoBatches(const std::vector<std::string>& addresses,
                                                       std::size_t room);

} // namespace tilmora
