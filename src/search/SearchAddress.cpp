/*
 * Joins the scheme, the host looked up under the row's setting name and the row's fixed parts
 * around the encoded query. Encoding works byte by byte.
 */
#include "search/SearchAddress.h"

namespace tilmora {

namespace {

// Takes an unsigned char because bytes of 0x80 and above could be negative as plain char and would
// pass for control characters.
bool BreaksTheAddress(unsigned char c) {
    return c < 0x20 || c == 0x7F || c == '%' || c == '&' || c == '#' || c == '+' || c == ';';
}

} // namespace

std::string EncodeQueryForAddress(std::string_view query) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(query.size());
    for (const char c : query) {
        const auto byte = static_cast<unsigned char>(c);
        if (BreaksTheAddress(byte)) {
            // The upper four bits give the first digit and the lower four the second: '&' is 0x26
            // and becomes "%26".
            encoded.append({'%', kHex[byte >> 4], kHex[byte & 0xF]});
        } else {
            encoded.push_back(c);
        }
    }
    return encoded;
}

std::string ComposeSearchAddress(const SearchSite& row, std::string_view query, const HostTable& hosts) {
    const std::string_view scheme = "http://";
    const std::string& host = hosts.Get(row.host);
    const std::string encoded = EncodeQueryForAddress(query);
    std::string address;
    address.reserve(scheme.size() + host.size() + row.pathAndQuery.size() + encoded.size() +
                    row.suffix.size());
    address.append(scheme).append(host).append(row.pathAndQuery).append(encoded).append(row.suffix);
    return address;
}

} // namespace tilmora
