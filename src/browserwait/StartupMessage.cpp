// SPDX-License-Identifier: GPL-3.0-or-later
#include "browserwait/StartupMessage.h"

#include <string>

namespace tilmora {

namespace {

// One value: up to the next unquoted space; double quotes group, a backslash
// takes the next character as it is.
std::string ReadValue(std::string_view text, std::size_t& at) {
    std::string value;
    bool quoted = false;
    for (; at < text.size() && (quoted || text[at] != ' '); ++at) {
        if (text[at] == '"') {
            quoted = !quoted;
        } else if (text[at] == '\\' && at + 1 < text.size()) {
            value += text[++at];
        } else {
            value += text[at];
        }
    }
    return value;
}

} // namespace

// The protocol's message syntax is a few lines; libstartup-notification, which
// has it, works on Xlib displays, not on the xcb connection the windows use.
bool EndsStartup(std::string_view message, std::string_view startupId) {
    constexpr std::string_view kRemove = "remove:";
    if (!message.starts_with(kRemove)) {
        return false;
    }
    for (std::size_t at = kRemove.size(); at < message.size();) {
        if (message[at] == ' ') {
            ++at;
            continue;
        }
        const std::size_t equals = message.find('=', at);
        if (equals == std::string_view::npos) {
            return false;
        }
        const std::string_view key = message.substr(at, equals - at);
        at = equals + 1;
        if (ReadValue(message, at) == startupId && key == "ID") {
            return true;
        }
    }
    return false;
}

} // namespace tilmora
