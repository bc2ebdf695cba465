// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <set>

namespace tilmora {

// A started process and every process below it, as the system shows them now.
struct ProcessTree {
    std::set<std::int64_t> members;
    // The processor time the tree has used, ended children reaped by a member included.
    std::int64_t cpuMilliseconds = 0;
};

ProcessTree ReadProcessTree(std::int64_t root);

} // namespace tilmora
