// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/PopupOpener.h"

#include <QProcess>
#include <functional>
#include <string>

namespace tilmora {

// The main program's side of the quick-search popup, which lives in a program
// of its own so that the web engine never loads into this process. Keeps the
// popup's state here: not open, or open in one running popup program.
class PopupProcess : public PopupOpener {
public:
    using ReportSink = std::function<void(const std::string& line)>;

    // The popup is laid out at `layoutFactor`, the factor of the program's other windows.
    PopupProcess(std::string helperPath, double layoutFactor);
    // Ends a running popup program at once.
    ~PopupProcess() override;
    PopupProcess(const PopupProcess&) = delete;
    PopupProcess& operator=(const PopupProcess&) = delete;

    // Not open: starts the popup program on `address`. Open: shows its window
    // again and nothing more; `address` is then not used. A program that is not
    // installed, cannot be started, or ends before its window is up, is reported in
    // a message box.
    void OpenQuickSearchPopup(const std::string& address) override;

    bool IsOpen() const override;
    // The address the open (or the last) popup was created with.
    const std::string& StartingAddress() const { return startingAddress_; }

    // For tests and the bench: the popup program's reports, one line each, and
    // its "state" request.
    void SetReportSink(ReportSink reportSink) { reportSink_ = std::move(reportSink); }
    void RequestState();
    qint64 HelperPid() const { return helper_.processId(); }

private:
    void ReadReports();
    // Shows the sentence of a failure.
    void Failed(const QString& sentence);

    std::string helperPath_;
    double layoutFactor_;
    ReportSink reportSink_;
    QProcess helper_;
    std::string startingAddress_;
    bool ready_ = false;
};

} // namespace tilmora
