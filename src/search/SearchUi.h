// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "browser/LauncherUi.h"
#include "common/MessageAnswer.h"

#include <string>

namespace tilmora {

// The window operations the search needs, plus the launcher's, which it hands on.
class SearchUi : public LauncherUi {
public:
    // Text of the search box exactly as it stands, untrimmed.
    virtual std::string QueryText() = 0;
    // Modal box: the failure's sentence, OK only, warning icon, title "Tilmora".
    virtual void ShowWarning(const Failure& failure) = 0;
    virtual void FocusSearchBox() = 0;
    // Shows the alert dialog modally: Yes, or No for No and any other dismissal.
    virtual MessageAnswer ConfirmMultiSite() = 0;
    virtual void MinimiseMainWindow() = 0;
    // Shows the quick-search popup for the query and returns at once.
    virtual void OpenQuickSearchPopup(const std::string& query) = 0;
};

} // namespace tilmora
