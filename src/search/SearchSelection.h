// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "search/SiteCatalogue.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace tilmora {

inline constexpr std::string_view kChkMin = "chkmin";
inline constexpr std::string_view kChkDontShow = "chkdontshow";
inline constexpr std::string_view kChkPic = "chkpic";

// Told of every change of a box value, whoever makes it, so windows can show it at once.
class SelectionObserver {
public:
    virtual ~SelectionObserver() = default;
    virtual void BoxValueChanged(std::string_view box, int value) = 0;
};

// The site list with one box per site, the popup box, the options and the last site
// count. Box values change only through SetBoxValue, which runs the exclusivity rules.
class SearchSelection {
public:
    // With the built-in sites.
    SearchSelection();

    const SiteList& Sites() const { return sites_; }
    // A new list: a site whose key was there before keeps its tick, a new one is clear.
    // Tells no observer; whoever changes the list shows it anew.
    void SetSites(SiteList sites);

    // Value of a site's box, `chkpic`, `chkmin` or `chkdontshow`; 0 for any other name.
    int BoxValue(std::string_view box) const;

    void AddObserver(SelectionObserver* observer);
    void RemoveObserver(SelectionObserver* observer);

    bool showSaveConfirm = false;
    std::int16_t siteCount = 0;

private:
    friend void SetBoxValue(SearchSelection& selection, std::string_view box, int value);

    // The sites' slots in list order, then the popup's, chkmin's and chkdontshow's.
    std::size_t PopupSlot() const { return sites_.size(); }
    int SlotOf(std::string_view box) const;

    SiteList sites_;
    std::vector<int> values_;
    std::vector<SelectionObserver*> observers_;
};

// Stores the value; a change of a site box to 1 clears `chkpic`, a change of
// `chkpic` to 1 clears every site box. Setting the held value does nothing.
void SetBoxValue(SearchSelection& selection, std::string_view box, int value);

void CheckAllSites(SearchSelection& selection);
void UncheckAllSites(SearchSelection& selection);
void CountSelectedSites(SearchSelection& selection);

} // namespace tilmora
