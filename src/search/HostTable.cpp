// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/HostTable.h"

namespace tilmora {

// Maps hosts by exact, case-sensitive name; setting one again overwrites its replacement.
void HostTable::Set(std::string_view host, std::string replacement) {
    hosts_.insert_or_assign(std::string(host), std::move(replacement));
}

std::string_view HostTable::Get(std::string_view host) const {
    const auto it = hosts_.find(host);
    // Views the caller's text or the map's own string, so it must outlive neither.
    return it == hosts_.end() ? host : std::string_view(it->second);
}

} // namespace tilmora
