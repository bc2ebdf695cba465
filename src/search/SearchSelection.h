#pragma once

#include "search/SiteCatalogue.h"

#include <array>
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

// The sixteen selection boxes, the options and the last site count. Box values
// change only through SetBoxValue, which runs the exclusivity rules.
class SearchSelection {
public:
    // Value of a catalogue row's box, `chkmin` or `chkdontshow`; 0 for any other name.
    int BoxValue(std::string_view box) const;

    void AddObserver(SelectionObserver* observer);
    void RemoveObserver(SelectionObserver* observer);

    bool showSaveConfirm = false;
    std::int16_t siteCount = 0;

private:
    friend void SetBoxValue(SearchSelection& selection, std::string_view box, int value);

    static constexpr std::size_t kMinSlot = kSiteRowCount;
    static constexpr std::size_t kDontShowSlot = kSiteRowCount + 1;
    static int SlotOf(std::string_view box);

    std::array<int, kSiteRowCount + 2> values_{};
    std::vector<SelectionObserver*> observers_;
};

// Stores the value; a change of a site box to 1 clears `chkpic`, a change of
// `chkpic` to 1 clears the fifteen site boxes. Setting the held value does nothing.
void SetBoxValue(SearchSelection& selection, std::string_view box, int value);

void CheckAllSites(SearchSelection& selection);
void UncheckAllSites(SearchSelection& selection);
void CountSelectedSites(SearchSelection& selection);

} // namespace tilmora
