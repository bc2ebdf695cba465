#pragma once

#include "search/HostTable.h"
#include "search/SearchSite.h"

#include <string>
#include <string_view>

namespace tilmora {

// "http://" + host + pathAndQuery + query + suffix; the query goes in exactly as typed.
std::string ComposeSearchAddress(const SearchSite& row, std::string_view query, const HostTable& hosts);

} // namespace tilmora
