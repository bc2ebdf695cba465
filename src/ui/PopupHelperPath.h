#pragma once

#include <string>

namespace tilmora {

// Where the popup program lies: beside the running program, in the build tree
// as when installed.
std::string PopupHelperPath();

} // namespace tilmora
