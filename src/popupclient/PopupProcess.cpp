// SPDX-License-Identifier: GPL-3.0-or-later
#include "popupclient/PopupProcess.h"

#include "popupprotocol/PopupArguments.h"
#include "popupprotocol/PopupProtocol.h"
#include "ui/ModalBox.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace tilmora {

PopupProcess::PopupProcess(std::string helperPath, double layoutFactor)
    : helperPath_(std::move(helperPath))
    , layoutFactor_(layoutFactor) {
    // The web engine's own messages go where ours go; the reports come on standard output.
    helper_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QObject::connect(&helper_, &QProcess::readyReadStandardOutput, [this] { ReadReports(); });
    QObject::connect(&helper_, &QProcess::errorOccurred, [this](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart) {
            return;
        }
        // The program `tilmora` alone: the helper comes in a package of its own.
        if (!QFileInfo::exists(QString::fromStdString(helperPath_))) {
            Failed(QCoreApplication::translate("PopupProcess",
                                               "The quick-search popup is not installed. Install the package "
                                               "tilmora-quicksearch to use it."));
            return;
        }
        // The reason, such as an address longer than the system takes as an argument.
        Failed(QCoreApplication::translate(
                   "PopupProcess",
                   "Unable to open the quick-search popup: its program %1 could not be started (%2).")
                   .arg(QString::fromStdString(helperPath_), helper_.errorString()));
    });
    QObject::connect(&helper_, &QProcess::finished, [this] {
        if (!ready_) {
            Failed(
                QCoreApplication::translate(
                    "PopupProcess",
                    "Unable to open the quick-search popup: its program %1 ended before its window opened.")
                    .arg(QString::fromStdString(helperPath_)));
        }
    });
}

PopupProcess::~PopupProcess() {
    QObject::disconnect(&helper_, nullptr, nullptr, nullptr);
    if (helper_.state() != QProcess::NotRunning) {
        helper_.kill();
        helper_.waitForFinished();
    }
}

void PopupProcess::OpenQuickSearchPopup(const std::string& address) {
    if (IsOpen()) {
        helper_.write(QByteArray(kShowRequest) + '\n');
        return;
    }
    startingAddress_ = address;
    ready_ = false;
    // Our pid lets the popup program check that we are still there once it
    // has asked to end with us. The address is one argument; no shell is involved.
    const QString parent =
        QStringLiteral("%1%2")
            .arg(QLatin1String(kParentPidOption.data(), qsizetype(kParentPidOption.size())))
            .arg(QCoreApplication::applicationPid());
    const QString factor =
        QStringLiteral("%1%2")
            .arg(QLatin1String(kLayoutFactorOption.data(), qsizetype(kLayoutFactorOption.size())))
            .arg(layoutFactor_, 0, 'g', 17);
    helper_.start(QString::fromStdString(helperPath_), {parent, factor, QString::fromStdString(address)});
}

bool PopupProcess::IsOpen() const {
    return helper_.state() != QProcess::NotRunning;
}

void PopupProcess::RequestState() {
    helper_.write(QByteArray(kStateRequest) + '\n');
}

void PopupProcess::ReadReports() {
    while (helper_.canReadLine()) {
        const std::string line = helper_.readLine().trimmed().toStdString();
        if (line == kReadyReport) {
            ready_ = true;
        }
        if (reportSink_) {
            reportSink_(line);
        }
    }
}

void PopupProcess::Failed(const QString& sentence) {
    const std::string text = sentence.toStdString();
    // Shown from the event loop, so that the search that opened the popup has returned first.
    QMetaObject::invokeMethod(
        &helper_,
        [text] {
            ShowModalBox(nullptr, {kProgramTitle, text, QMessageBox::Warning, ModalBoxButtons::Ok});
        },
        Qt::QueuedConnection);
}

} // namespace tilmora
