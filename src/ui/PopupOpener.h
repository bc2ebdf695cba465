// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace tilmora {

// Opens the quick-search popup at one address; the popup lives in its own
// helper program so that nothing of the embedded browser loads before it is wanted.
class PopupOpener {
public:
    virtual ~PopupOpener() = default;
    virtual void OpenQuickSearchPopup(const std::string& address) = 0;
    // Why this build has no popup, for the quick-search box's tooltip; empty where it has one.
    virtual std::string UnavailableReason() const { return {}; }
    // True while the popup's program runs; a program with no window of its own waits for it.
    virtual bool IsOpen() const { return false; }
};

} // namespace tilmora
