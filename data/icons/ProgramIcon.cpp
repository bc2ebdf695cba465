/*
 * Builds one icon from two embedded images, so that Qt can choose by size.
 */
#include "ProgramIcon.h"

namespace tilmora {

QIcon ProgramIcon() {
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/tilmora-16.png"), QSize(16, 16));
    icon.addFile(QStringLiteral(":/icons/tilmora-32.png"), QSize(32, 32));
    return icon;
}

} // namespace tilmora
