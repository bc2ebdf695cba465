// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/SearchAddress.h"

#include "search/SiteCatalogue.h"

namespace tilmora {

namespace {

// Builds the address at which a site is searched. ComposeSearchAddress cuts the site's address
// into scheme, host and rest, swaps the host through the table, and puts the encoded query at the
// first placeholder in the rest. Later placeholders stay as they are.
constexpr std::string_view kQueryPlace = "%s";

// '%' is among them so that a typed "%41" is sent as "%2541" and is not read as "A". The parameter
// is unsigned because bytes from 0x80 up, as negative chars, would pass for control characters.
bool BreaksTheAddress(unsigned char c) {
    return c < 0x20 || c == 0x7F || c == '%' || c == '&' || c == '#' || c == '+' || c == ';';
}

// The length of the address's "http://" or "https://", or 0.
std::size_t SchemeLength(std::string_view address) {
    for (const std::string_view scheme : {std::string_view("http://"), std::string_view("https://")}) {
        if (address.size() >= scheme.size() && SameSiteKey(address.substr(0, scheme.size()), scheme)) {
            return scheme.size();
        }
    }
    return 0;
}

} // namespace

std::string EncodeQueryForAddress(std::string_view query) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(query.size());
    for (const char c : query) {
        const auto byte = static_cast<unsigned char>(c);
        if (BreaksTheAddress(byte)) {
            // The high four bits pick the first digit and the low four the second: '&' is 0x26 and
            // becomes "%26".
            encoded.append({'%', kHex[byte >> 4], kHex[byte & 0xF]});
        } else {
            encoded.push_back(c);
        }
    }
    return encoded;
}

std::string_view AddressHost(std::string_view address) {
    const std::size_t scheme = SchemeLength(address);
    if (scheme == 0) {
        return {};
    }
    const std::string_view rest = address.substr(scheme);
    // Without a delimiter substr takes all that is left. A port stays part of the host, so a table
    // entry must name it too.
    return rest.substr(0, rest.find_first_of("/?#"));
}

std::string ComposeSearchAddress(const SearchSite& site, std::string_view query, const HostTable& hosts) {
    const std::string_view address = site.address;
    const std::string_view host = AddressHost(address);
    const std::size_t hostBegin = SchemeLength(address);
    std::string composed;
    composed.reserve(address.size() + query.size());
    composed.append(address.substr(0, hostBegin)).append(hosts.Get(host));
    // Skips the length of the original host, not of its replacement, since the offsets are those
    // of the site's address.
    const std::string_view rest = address.substr(hostBegin + host.size());
    const std::size_t place = rest.find(kQueryPlace);
    if (place == std::string_view::npos) {
        return composed.append(rest);
    }
    return composed.append(rest.substr(0, place))
        .append(EncodeQueryForAddress(query))
        .append(rest.substr(place + kQueryPlace.size()));
}

} // namespace tilmora
