// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/MessageAnswer.h"
#include "search/SearchSelection.h"

#include <QDialog>

class QCheckBox;
class QPushButton;

namespace tilmora {

class TwipLayout;

// `frmwarning`: asks before a search opens several browser windows. Created
// hidden once and only ever hidden, so its place, focus and last answer carry
// over from one search to the next.
class AlertDialog : public QDialog, private SelectionObserver {
public:
    // Laid out at the program's common layout factor.
    AlertDialog(SearchSelection& selection, QWidget* owner, double layoutFactor);
    ~AlertDialog() override;

    // The least layout factor at which the dialog's captions fit.
    static double LeastLayoutFactor();

    // Shows the dialog modally and returns Yes, or No for No and a close request.
    MessageAnswer Confirm();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Controls {
        QCheckBox* dontShow;
        QPushButton* yes;
        QPushButton* no;
    };
    static Controls PlaceControls(QWidget& dialog, TwipLayout& layout);

    void BoxValueChanged(std::string_view box, int value) override;
    void Answer(MessageAnswer answer);

    SearchSelection& selection_;
    QCheckBox* dontShow_ = nullptr;
    QPushButton* yes_ = nullptr;
    QPushButton* no_ = nullptr;
    MessageAnswer answer_ = MessageAnswer::No;
    bool shownBefore_ = false;
};

} // namespace tilmora
