// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/AddressBatches.h"

namespace tilmora {

// Packs addresses greedily into runs: a run closes when the next address's cost would take it past
// the room.
std::size_t ArgumentCost(const std::string& address) {
    return address.size() + 1 + sizeof(char*);
}

std::vector<std::vector<std::string>> SplitIntoBatches(const std::vector<std::string>& addresses,
                                                       std::size_t room) {
    std::vector<std::vector<std::string>> batches;
    std::size_t used = 0;
    for (const std::string& address : addresses) {
        const std::size_t cost = ArgumentCost(address);
        // With costs of 29 and a room of 60, two addresses share a run (58); a third would make 87
        // and opens another.
        if (batches.empty() || used + cost > room) {
            batches.emplace_back();
            used = 0;
        }
        batches.back().push_back(address);
        used += cost;
    }
    return batches;
}

} // namespace tilmora
