// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>
#include <stdexcept>

namespace tilmora::testing_support {

// The child control of this class and name; throws when there is none, so a
// test stops at the first missing control instead of crashing on it.
template <typename Control> Control& Find(const QWidget& window, const QString& name) {
    auto* control = window.findChild<Control*>(name);
    if (control == nullptr) {
        throw std::runtime_error("no control " + name.toStdString());
    }
    return *control;
}

} // namespace tilmora::testing_support
