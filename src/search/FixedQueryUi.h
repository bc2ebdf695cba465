// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "search/SearchUi.h"

#include <string>

namespace tilmora {

// The windows with a query of their own in place of the search box's: a search that comes
// from a keyword, the command line or the desktop's search reads the query it was given.
class FixedQueryUi : public SearchUi {
public:
    FixedQueryUi(SearchUi& ui, std::string query)
        : ui_(ui)
        , query_(std::move(query)) {}

    std::string QueryText() override { return query_; }
    void ShowWarning(const Failure& failure) override { ui_.ShowWarning(failure); }
    void FocusSearchBox() override { ui_.FocusSearchBox(); }
    MessageAnswer ConfirmMultiSite() override { return ui_.ConfirmMultiSite(); }
    void MinimiseMainWindow() override { ui_.MinimiseMainWindow(); }
    void OpenQuickSearchPopup(const std::string& query) override { ui_.OpenQuickSearchPopup(query); }
    bool Ending() const override { return ui_.Ending(); }
    void ShowMessage(const Failure& failure) override { ui_.ShowMessage(failure); }
    void ProcessPendingEvents() override { ui_.ProcessPendingEvents(); }
    void FocusMainWindow() override { ui_.FocusMainWindow(); }
    bool WaitForProcess(const ProcessStart& started, std::chrono::milliseconds cap) override {
        return ui_.WaitForProcess(started, cap);
    }
    bool RunAside(std::function<void()> work, std::chrono::milliseconds bound) override {
        return ui_.RunAside(std::move(work), bound);
    }

private:
    SearchUi& ui_;
    std::string query_;
};

} // namespace tilmora
