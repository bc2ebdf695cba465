#pragma once

#include <optional>
#include <string>

namespace tilmora {

// Nothing when the program can open its windows; otherwise the sentence that tells
// the user why not. Checked before Qt starts, whose own words for it are a platform
// plugin that "could not be initialized" and an abort.
std::optional<std::string> MissingDisplayMessage();

} // namespace tilmora
