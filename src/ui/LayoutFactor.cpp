// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/LayoutFactor.h"

#include "ui/AboutBox.h"
#include "ui/AlertDialog.h"
#include "ui/MainWindow.h"

#include <algorithm>

namespace tilmora {

double CommonLayoutFactor() {
    return std::max(
        {MainWindow::LeastLayoutFactor(), AlertDialog::LeastLayoutFactor(), AboutBox::LeastLayoutFactor()});
}

} // namespace tilmora
