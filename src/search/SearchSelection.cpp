/*
 * Keeps the box values in numbered slots and sees to it that ticking a web site clears the popup
 * box and the reverse. SetBoxValue stores a change, tells the observers and then calls itself for
 * the boxes to be cleared, so observers hear of those as well. The functions for all sites go
 * through it too. The site count is not kept up to date by it: CountSelectedSites must run before
 * siteCount is read.
 */
#include "search/SearchSelection.h"

#include <algorithm>

namespace tilmora {

namespace {

void SetAllWebSites(SearchSelection& selection, int value) {
    for (std::size_t row = 0; row < kWebSiteRowCount; ++row) {
        SetBoxValue(selection, SiteCatalogue()[row].boxName, value);
    }
}

} // namespace

// A catalogue row's index is its slot and the two options follow: "chkpic" is 15, "chkmin" 16 and
// "chkdontshow" 17. Any other name gives -1, which callers must test before indexing.
int SearchSelection::SlotOf(std::string_view box) {
    if (const auto row = CatalogueIndex(box)) {
        return static_cast<int>(*row);
    }
    if (box == kChkMin) {
        return static_cast<int>(kMinSlot);
    }
    if (box == kChkDontShow) {
        return static_cast<int>(kDontShowSlot);
    }
    return -1;
}

int SearchSelection::BoxValue(std::string_view box) const {
    const int slot = SlotOf(box);
    return slot < 0 ? 0 : values_[static_cast<std::size_t>(slot)];
}

void SearchSelection::AddObserver(SelectionObserver* observer) {
    observers_.push_back(observer);
}

void SearchSelection::RemoveObserver(SelectionObserver* observer) {
    // Takes out every entry of this observer, so one added twice is gone after one call.
    observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
}

void SetBoxValue(SearchSelection& selection, std::string_view box, int value) {
    const int slot = SearchSelection::SlotOf(box);
    if (slot < 0 || selection.values_[static_cast<std::size_t>(slot)] == value) {
        return;
    }
    // Stored before anyone is told, so an observer that reads the selection finds the new value,
    // though boxes the rules are about to clear may still be ticked.
    selection.values_[static_cast<std::size_t>(slot)] = value;
    // Copy: an observer may remove itself while being told.
    const auto observers = selection.observers_;
    for (SelectionObserver* observer : observers) {
        observer->BoxValueChanged(box, value);
    }
    // Only ticking a catalogue box clears others. The clearing calls below pass 0 and stop here,
    // so they cannot set each other off.
    if (value != 1 || static_cast<std::size_t>(slot) >= kSiteRowCount) {
        return;
    }
    if (static_cast<std::size_t>(slot) == kPopupRow) {
        SetAllWebSites(selection, 0);
    } else {
        SetBoxValue(selection, kChkPic, 0);
    }
}

void CheckAllSites(SearchSelection& selection) {
    SetAllWebSites(selection, 1);
    SetBoxValue(selection, kChkPic, 0);
}

void UncheckAllSites(SearchSelection& selection) {
    SetAllWebSites(selection, 0);
    SetBoxValue(selection, kChkPic, 0);
    selection.siteCount = 0;
}

void CountSelectedSites(SearchSelection& selection) {
    std::int16_t count = 0;
    for (std::size_t row = 0; row < kWebSiteRowCount; ++row) {
        if (selection.BoxValue(SiteCatalogue()[row].boxName) == 1) {
            ++count;
        }
    }
    // The popup counts as one search, so "chkpic" alone gives 1 and StartSearch neither refuses
    // the run nor asks about several sites.
    selection.siteCount = selection.BoxValue(kChkPic) == 1 ? std::int16_t{1} : count;
}

} // namespace tilmora
