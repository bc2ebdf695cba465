#pragma once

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

    // Shows the dialog modally and returns 6 for Yes, 7 for No or a close request.
    int Confirm();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BoxValueChanged(std::string_view box, int value) override;
    void Answer(int code);

    SearchSelection& selection_;
    QCheckBox* dontShow_;
    QPushButton* yes_;
    QPushButton* no_;
    int answer_ = 0;
    bool shownBefore_ = false;
};

} // namespace tilmora
