/*
 * Returns a null QIcon, which holds no picture to draw.
 */
#include "ProgramIcon.h"

namespace tilmora {

QIcon ProgramIcon() {
    return QIcon();
}

} // namespace tilmora
