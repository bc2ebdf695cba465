#include "ui/ReportingSearchUi.h"

#include "search/SearchAddress.h"
#include "search/SiteCatalogue.h"
#include "ui/BrowserWait.h"
#include "ui/FailureText.h"

#include <QCoreApplication>

namespace tilmora {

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
    popupOpener_.OpenQuickSearchPopup(ComposeSearchAddress(SiteCatalogue()[kPopupRow], query, hosts_));
}

void ReportingSearchUi::ProcessPendingEvents() {
    QCoreApplication::processEvents();
}

bool ReportingSearchUi::WaitForProcess(const ProcessStart& started, std::chrono::milliseconds cap) {
    return !Ending() && WaitForBrowser(started, cap);
}

} // namespace tilmora
