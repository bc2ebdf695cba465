// SPDX-License-Identifier: GPL-3.0-or-later
#include "popupclient/PopupUnavailable.h"

#include "ui/ModalBox.h"

#include <QCoreApplication>

namespace tilmora {

void PopupUnavailable::OpenQuickSearchPopup(const std::string& /*address*/) {
    // Shown from the event loop, as a popup that fails to start is, once the search has returned.
    QMetaObject::invokeMethod(
        &context_,
        [] {
            ShowModalBox(nullptr, {kProgramTitle, Message(), QMessageBox::Information, ModalBoxButtons::Ok});
        },
        Qt::QueuedConnection);
}

std::string PopupUnavailable::UnavailableReason() const {
    return QCoreApplication::translate(
               "PopupUnavailable", "The quick-search popup is not part of this build of Tilmora for Windows.")
        .toStdString();
}

std::string PopupUnavailable::Message() {
    return QCoreApplication::translate(
               "PopupUnavailable", "The quick-search popup is not part of this build of Tilmora for Windows. "
                                   "Tick one or more sites to search them in your web browser.")
        .toStdString();
}

} // namespace tilmora
