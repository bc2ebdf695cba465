// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SearchBox.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <limits>
#include <utility>

namespace tilmora {

SearchBox::SearchBox(QWidget* parent)
    : QLineEdit(parent) {
    setMaxLength(std::numeric_limits<int>::max());
}

void SearchBox::SetWindowShortcuts(QList<QKeySequence> shortcuts) {
    windowShortcuts_ = std::move(shortcuts);
}

bool SearchBox::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride && IsWindowShortcut(*static_cast<QKeyEvent*>(event))) {
        // Not accepting the override hands the keystroke to the window's shortcut.
        event->ignore();
        return true;
    }
    return QLineEdit::event(event);
}

void SearchBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    selectAll();
    focusedByPress_ = event->reason() == Qt::MouseFocusReason;
}

void SearchBox::mousePressEvent(QMouseEvent* event) {
    QLineEdit::mousePressEvent(event);
    // The press that brought the focus would otherwise drop the selection again.
    if (focusedByPress_) {
        selectAll();
    }
}

void SearchBox::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    focusedByPress_ = false;
}

bool SearchBox::IsWindowShortcut(const QKeyEvent& event) const {
    return windowShortcuts_.contains(QKeySequence(event.keyCombination()));
}

} // namespace tilmora
