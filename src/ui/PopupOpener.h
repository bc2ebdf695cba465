#pragma once

#include <string>

namespace tilmora {

// Opens the quick-search popup on an address; returns at once.
class PopupOpener {
public:
    virtual ~PopupOpener() = default;
    virtual void OpenQuickSearchPopup(const std::string& address) = 0;
};

} // namespace tilmora
