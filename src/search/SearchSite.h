#pragma once

#include <string_view>

namespace tilmora {

// One row of the site catalogue. `host` names a host setting of the HostTable,
// not the host itself, so that tests can point a site at a local server.
struct SearchSite {
    std::string_view boxName;
    std::string_view caption;
    std::string_view host;
    std::string_view pathAndQuery;
    std::string_view suffix;
};

} // namespace tilmora
