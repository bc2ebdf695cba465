// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ReportingSearchUi.h"

#include "browserwait/BrowserWait.h"
#include "search/SearchAddress.h"
#include "search/SiteCatalogue.h"
#include "ui/AsideWork.h"
#include "ui/FailureText.h"

#include <QCoreApplication>

namespace tilmora {

// Serves a search that has no window of its own: what a box would have said is kept as text in
// reports_ for the caller to read, while the popup, the waits and the side work are passed on to
// their own helpers. The opener and the host table are held by reference, so both must outlive
// this object.
ReportingSearchUi::ReportingSearchUi(PopupOpener& popupOpener, const HostTable& hosts,
                                     std::function<bool()> ending)
    : popupOpener_(popupOpener)
    , hosts_(hosts)
    , ending_(std::move(ending)) {}

void ReportingSearchUi::ShowWarning(const Failure& failure) {
    reports_.push_back(FailureText(failure).toStdString());
}

void ReportingSearchUi::ShowMessage(const Failure& failure) {
    reports_.push_back(FailureText(failure).toStdString());
}

void ReportingSearchUi::OpenQuickSearchPopup(const std::string& query) {
    popupOpener_.OpenQuickSearchPopup(ComposeSearchAddress(QuickSearchSite(), query, hosts_));
}

void ReportingSearchUi::ProcessPendingEvents() {
    QCoreApplication::processEvents();
}

// Ending() is asked first, so an ending program starts no new wait and gets false at once.
bool ReportingSearchUi::WaitForProcess(const ProcessStart& started, std::chrono::milliseconds cap) {
    return !Ending() && WaitForBrowser(started, cap);
}

bool ReportingSearchUi::RunAside(std::function<void()> work, std::chrono::milliseconds bound) {
    return RunAsideWhileAnswering(std::move(work), bound);
}

} // namespace tilmora
