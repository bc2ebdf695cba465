#include "LayoutFactor.h"

#include "AboutBox.h"
#include "AlertDialog.h"
#include "MainWindow.h"

#include <algorithm>

namespace tilmora {

double CommonLayoutFactor() {
    return std::max(
        {MainWindow::LeastLayoutFactor(), AlertDialog::LeastLayoutFactor(), AboutBox::LeastLayoutFactor()});
}

} // namespace tilmora
