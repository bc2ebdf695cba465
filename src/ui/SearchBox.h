// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeySequence>
#include <QLineEdit>
#include <QList>

namespace tilmora {

// The search box: selects its whole text whenever it gets the focus, also by a
// click, and leaves the window's menu shortcuts to the window even where a line
// edit would claim them (Ctrl+C, Ctrl+X, Ctrl+A, ...).
class SearchBox : public QLineEdit {
public:
    explicit SearchBox(QWidget* parent);

    void SetWindowShortcuts(QList<QKeySequence> shortcuts);

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool IsWindowShortcut(const QKeyEvent& event) const;

    QList<QKeySequence> windowShortcuts_;
    bool focusedByPress_ = false;
};

} // namespace tilmora
