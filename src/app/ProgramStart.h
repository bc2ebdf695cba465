#pragma once

#include "settings/SettingsFiles.h"

namespace tilmora {

// Where the two settings files lie for this run of the program: the user's
// config folder, and Default.ini beside the program (a build tree) or in the
// data folder of the install the program belongs to. Needs the application object.
SettingsFiles ProgramSettingsFiles();

} // namespace tilmora
