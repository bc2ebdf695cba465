#include "settings/SettingsKeyTable.h"

namespace tilmora {

const std::array<SettingsKey, kSettingsKeyCount>& SettingsKeyTable() {
    static constexpr std::array<SettingsKey, kSettingsKeyCount> kTable{{
        {"AuctionBrick", "AuctionBrick", "chkauctionbrick"},
        {"BIPortal", "BIPortal", "chkbiportal"},
        {"BrickLink", "Bricklink", "chkbricklink"},
        {"BrickLink Catalog", "Bricklink Catalog", "chkbricklinkcat"},
        {"Brickset", "Brickset", "chkbrickset"},
        {"Brickshelf", "Brickshelf", "chkbrickshelf"},
        {"Ebay", "Ebay", "chkebay"},
        {"Ebay Australia", "Ebay Australia", "chkebayau"},
        {"Ebay Germany", "Ebay Germany", "chkebayde"},
        {"Ebay France", "Ebay France", "chkebayfr"},
        {"Lego", "Lego", "chklego"},
        {"Lugnet", "Lugnet", "chklugnet"},
        {"Lugnet News", "Lugnet News", "chklugnetnews"},
        {"MISBI", "MISBI", "chkmisbi"},
        {"Peeron", "Peeron", "chkpeeron"},
        {"Lugnet Popup", "Lugnet Popup", "chkpic"},
        {"Don't Show Alert", "Don't Show Alert", "chkdontshow"},
        {"Minimize While Searching", "Minimize While Searching", "chkmin"},
        {"Show Save Confirm", "Show Save Confirm", ""},
    }};
    return kTable;
}

} // namespace tilmora
