#pragma once

#include <map>
#include <string>
#include <string_view>

namespace tilmora {

// Host settings by name: the value of each `SearchSite::host`.
class HostTable {
public:
    // The sites' real public hosts.
    static HostTable BuiltIn();

    // Replaces one host, e.g. to point a site at a test server ("127.0.0.1:8080").
    void Set(std::string_view setting, std::string host);
    const std::string& Get(std::string_view setting) const;

private:
    std::map<std::string, std::string, std::less<>> hosts_;
};

} // namespace tilmora
