#pragma once

#include <QIcon>

namespace tilmora {

// The one program icon that every window shows.
QIcon ProgramIcon();

} // namespace tilmora
