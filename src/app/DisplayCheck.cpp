#include "DisplayCheck.h"

#include <cstdlib>

namespace tilmora {

namespace {

bool IsSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

} // namespace

std::optional<std::string> MissingDisplayMessage() {
    // A platform chosen by hand (offscreen, vnc, ...) may need no display at all.
    if (IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY") || IsSet("QT_QPA_PLATFORM")) {
        return std::nullopt;
    }
    return "tilmora: no graphical display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is "
           "set). Start Tilmora from your desktop, or over ssh with X forwarding (ssh -X).";
}

} // namespace tilmora
