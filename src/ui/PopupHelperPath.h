#pragma once

#include <string>

namespace tilmora {

// Where the popup program lies, found from the running program's own folder:
// beside it in the build tree, in the helper folder of the install layout once
// installed. When neither holds it, the installed place, for the message.
std::string PopupHelperPath();

} // namespace tilmora
