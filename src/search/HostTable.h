// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace tilmora {

// Hosts to use instead of the ones the sites' addresses name, e.g. to point a site at a
// test server; the program's own table is empty, so every address goes where it says.
class HostTable {
public:
    // Every address naming `host` ("www.peeron.com") goes to `replacement` ("127.0.0.1:8080").
    void Set(std::string_view host, std::string replacement);
    // The host to use for `host`: its replacement, or itself.
    std::string_view Get(std::string_view host) const;

private:
    std::map<std::string, std::string, std::less<>> hosts_;
};

} // namespace tilmora
