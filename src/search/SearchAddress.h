#pragma once

#include "search/HostTable.h"
#include "search/SearchSite.h"

#include <string>
#include <string_view>

namespace tilmora {

// "http://" + host + pathAndQuery + query + suffix. The query goes in as typed but for
// the characters that would change the address's structure (see EncodeQueryForAddress).
std::string ComposeSearchAddress(const SearchSite& row, std::string_view query, const HostTable& hosts);

// The query with '%', '&', '#', '+', ';' and the control characters (below 0x20, and 0x7F)
// percent-encoded in upper-case hex, and every other byte as it is: so the site reads the
// text as typed, and an ordinary query's address keeps every byte it always had.
std::string EncodeQueryForAddress(std::string_view query);

} // namespace tilmora
