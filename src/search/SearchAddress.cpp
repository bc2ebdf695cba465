#include "search/SearchAddress.h"

namespace tilmora {

std::string ComposeSearchAddress(const SearchSite& row, std::string_view query, const HostTable& hosts) {
    const std::string_view scheme = "http://";
    const std::string& host = hosts.Get(row.host);
    std::string address;
    address.reserve(scheme.size() + host.size() + row.pathAndQuery.size() + query.size() + row.suffix.size());
    address.append(scheme).append(host).append(row.pathAndQuery).append(query).append(row.suffix);
    return address;
}

} // namespace tilmora
