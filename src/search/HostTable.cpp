/*
 * Keeps a host under each setting name, starting from the set in BuiltIn and changed one at a time
 * through Set. Get answers an unknown name with an empty string instead of failing.
 */
#include "search/HostTable.h"

namespace tilmora {

HostTable HostTable::BuiltIn() {
    HostTable table;
    table.hosts_ = {
        {"auctionbrick", "www.auctionbrick.com"},
        {"biportal", "bi.lego.com"},
        {"bricklink", "www.bricklink.com"},
        {"brickset", "www.brickset.com"},
        {"brickshelf", "www.brickshelf.com"},
        {"ebay", "search.ebay.com"},
        {"ebayau", "search.ebay.com.au"},
        {"ebayde", "search.ebay.de"},
        {"ebayfr", "search.ebay.fr"},
        {"lego", "search.lego.com"},
        {"lugnetguide", "guide.lugnet.com"},
        {"lugnetnews", "news.lugnet.com"},
        {"misbi", "www.misbi.com"},
        {"peeron", "www.peeron.com"},
        {"lugnet", "www.lugnet.com"},
    };
    return table;
}

void HostTable::Set(std::string_view setting, std::string host) {
    // Also adds a name that is not in the table yet.
    hosts_.insert_or_assign(std::string(setting), std::move(host));
}

const std::string& HostTable::Get(std::string_view setting) const {
    // Static, because the caller gets a reference that must outlive this call. A reference to a
    // known host points into the map, so a later Set of that name changes what it shows.
    static const std::string empty;
    const auto it = hosts_.find(setting);
    return it == hosts_.end() ? empty : it->second;
}

} // namespace tilmora
