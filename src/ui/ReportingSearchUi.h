// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "search/SearchUi.h"
#include "ui/PopupOpener.h"

#include <functional>
#include <string>
#include <vector>

namespace tilmora {

class HostTable;

// The search's windows for a search asked for on the command line: every warning and
// message becomes a line for standard error instead of a box, nothing asks, and the
// browser waits run the event loop as the window's do.
class ReportingSearchUi : public SearchUi {
public:
    // `ending` tells when the program ends meanwhile; `popupOpener` opens the popup's
    // address made from `hosts`.
    ReportingSearchUi(PopupOpener& popupOpener, const HostTable& hosts, std::function<bool()> ending);

    // The sentences of every warning and message so far, one a line.
    const std::vector<std::string>& Reports() const { return reports_; }

    std::string QueryText() override { return {}; }
    void ShowWarning(const Failure& failure) override;
    void FocusSearchBox() override {}
    MessageAnswer ConfirmMultiSite() override { return MessageAnswer::Yes; }
    void MinimiseMainWindow() override {}
    void OpenQuickSearchPopup(const std::string& query) override;
    bool Ending() const override { return ending_(); }
    void ShowMessage(const Failure& failure) override;
    void ProcessPendingEvents() override;
    void FocusMainWindow() override {}
    bool WaitForProcess(const ProcessStart& started, std::chrono::milliseconds cap) override;
    bool RunAside(std::function<void()> work, std::chrono::milliseconds bound) override;

private:
    PopupOpener& popupOpener_;
    const HostTable& hosts_;
    std::function<bool()> ending_;
    std::vector<std::string> reports_;
};

} // namespace tilmora
