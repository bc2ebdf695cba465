// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "search/HostTable.h"
#include "search/SearchSite.h"

#include <string>
#include <string_view>

namespace tilmora {

// The site's address with the query in place of its "%s" (none: the address as it is),
// and its host as the table gives it. The query goes in as typed but for the characters
// that would change the address's structure (see EncodeQueryForAddress).
std::string ComposeSearchAddress(const SearchSite& site, std::string_view query, const HostTable& hosts);

// The host of an "http://" or "https://" address: what lies between the scheme and the
// first '/', '?' or '#'. Empty for any other text.
std::string_view AddressHost(std::string_view address);

// The query with '%', '&', '#', '+', ';' and the control characters (below 0x20, and 0x7F)
// percent-encoded in upper-case hex, and every other byte as it is: so the site reads the
// text as typed, and an ordinary query's address keeps every byte it always had.
std::string EncodeQueryForAddress(std::string_view query);

} // namespace tilmora
