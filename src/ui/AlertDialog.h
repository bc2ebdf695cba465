#pragma once

#include "MessageAnswer.h"
#include "SearchSelection.h"

#include <QDialog>

class QCheckBox;
class QPushButton;

namespace tilmora {

// `frmwarning`: asks before a search opens several browser windows. Created
// hidden once and only ever hidden, so its place, focus and last answer carry
// over from one search to the next.
class AlertDialog : public QDialog, private SelectionObserver {
public:
    AlertDialog(SearchSelection& selection, QWidget* owner);
    ~AlertDialog() override;

    // Shows the dialog modally and returns Yes, or No for No and a close request.
    MessageAnswer Confirm();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BoxValueChanged(std::string_view box, int value) override;
    void Answer(MessageAnswer answer);

    SearchSelection& selection_;
    QCheckBox* dontShow_;
    QPushButton* yes_;
    QPushButton* no_;
    MessageAnswer answer_ = MessageAnswer::No;
    bool shownBefore_ = false;
};

} // namespace tilmora
