// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/SearchSelection.h"

#include <algorithm>
#include <limits>

namespace tilmora {

namespace {

// Keeps the tick values in one array, a slot per site and then three option slots, and stops site
// boxes and the popup's box from being ticked together. Reads find a slot by box name; writes go
// through SetBoxValue, which stores, tells the observers, then clears the opposing side by further
// calls of itself. The site count does not follow the ticks: it stands until CountSelectedSites or
// UncheckAllSites sets it.
constexpr std::size_t kOptionSlots = 3; // chkpic, chkmin, chkdontshow

void SetAllWebSites(SearchSelection& selection, int value) {
    // A copy: an observer may change the list while being told.
    const SiteList sites = selection.Sites();
    for (const SearchSite& site : sites) {
        // The box is looked up by name each time, so one that has left the list meanwhile is
        // ignored.
        SetBoxValue(selection, site.boxName, value);
    }
}

} // namespace

SearchSelection::SearchSelection()
    : sites_(BuiltInSites())
    , values_(sites_.size() + kOptionSlots, 0) {}

void SearchSelection::SetSites(SiteList sites) {
    std::vector<int> values(sites.size() + kOptionSlots, 0);
    for (std::size_t slot = 0; slot < sites.size(); ++slot) {
        const auto before = std::ranges::find_if(
            sites_, [&](const SearchSite& old) { return SameSiteKey(old.key, sites[slot].key); });
        if (before != sites_.end()) {
            values[slot] = values_[static_cast<std::size_t>(before - sites_.begin())];
        }
    }
    // The options sit at the tail, so they move with the list's length: going from 15 sites to 2,
    // chkpic's value moves from slot 15 to slot 2.
    std::copy(values_.end() - kOptionSlots, values_.end(), values.end() - kOptionSlots);
    sites_ = std::move(sites);
    values_ = std::move(values);
}

int SearchSelection::SlotOf(std::string_view box) const {
    const auto site =
        std::ranges::find_if(sites_, [box](const SearchSite& each) { return each.boxName == box; });
    if (site != sites_.end()) {
        return static_cast<int>(site - sites_.begin());
    }
    // Must keep the order of the option slots: with 15 sites, chkmin is option 1 and gets slot 15
    // + 1 = 16.
    const std::string_view options[] = {kChkPic, kChkMin, kChkDontShow};
    for (std::size_t option = 0; option < kOptionSlots; ++option) {
        if (box == options[option]) {
            return static_cast<int>(PopupSlot() + option);
        }
    }
    return -1;
}

int SearchSelection::BoxValue(std::string_view box) const {
    const int slot = SlotOf(box);
    return slot < 0 ? 0 : values_[static_cast<std::size_t>(slot)];
}

// The pointer is not owned, so an observer must be removed before it is destroyed; one added twice
// is told twice.
void SearchSelection::AddObserver(SelectionObserver* observer) {
    observers_.push_back(observer);
}

void SearchSelection::RemoveObserver(SelectionObserver* observer) {
    observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
}

void SetBoxValue(SearchSelection& selection, std::string_view box, int value) {
    const int slot = selection.SlotOf(box);
    if (slot < 0 || selection.values_[static_cast<std::size_t>(slot)] == value) {
        return;
    }
    selection.values_[static_cast<std::size_t>(slot)] = value;
    // Copy: an observer may remove itself while being told.
    const auto observers = selection.observers_;
    for (SelectionObserver* observer : observers) {
        observer->BoxValueChanged(box, value);
    }
    const auto at = static_cast<std::size_t>(slot);
    // Clearing a box, or setting an option behind the popup's slot, triggers no rule. This also
    // ends the recursion, since the calls below pass 0.
    if (value != 1 || at > selection.PopupSlot()) {
        return;
    }
    if (at == selection.PopupSlot()) {
        SetAllWebSites(selection, 0);
    } else {
        SetBoxValue(selection, kChkPic, 0);
    }
}

void CheckAllSites(SearchSelection& selection) {
    SetAllWebSites(selection, 1);
    // With an empty list no site's tick has cleared chkpic, so it is cleared here.
    SetBoxValue(selection, kChkPic, 0);
}

void UncheckAllSites(SearchSelection& selection) {
    SetAllWebSites(selection, 0);
    SetBoxValue(selection, kChkPic, 0);
    selection.siteCount = 0;
}

void CountSelectedSites(SearchSelection& selection) {
    const auto ticked = std::ranges::count_if(
        selection.Sites(), [&](const SearchSite& site) { return selection.BoxValue(site.boxName) == 1; });
    // The count is 16-bit; no list the settings file can hold comes near its end.
    const auto count =
        static_cast<std::int16_t>(std::min<std::ptrdiff_t>(ticked, std::numeric_limits<std::int16_t>::max()));
    // A ticked popup counts as one search, whatever the sites hold.
    selection.siteCount = selection.BoxValue(kChkPic) == 1 ? std::int16_t{1} : count;
}

} // namespace tilmora
