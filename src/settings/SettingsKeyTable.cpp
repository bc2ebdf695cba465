/*
 * Holds the fixed table that ties each persisted setting to its key names and its box, so that
 * loads and saves walk the same rows.
 */
#include "settings/SettingsKeyTable.h"

namespace tilmora {

namespace {

// The size is deduced from the rows, so a forgotten row changes the count and fails the first
// assertion below, where a stated size would be filled up with empty rows. The assertions do not
// check the order or spelling of the other rows.
constexpr auto kTable = std::to_array<SettingsKey>({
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
});
static_assert(kTable.size() == kSettingsKeyCount, "one settings row per site box, plus the three options");
static_assert(kTable.back().box.empty(), "showSaveConfirm comes last: the default file stops before it");

} // namespace

const std::array<SettingsKey, kSettingsKeyCount>& SettingsKeyTable() {
    return kTable;
}

} // namespace tilmora
