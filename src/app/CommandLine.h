// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace tilmora {

// What the arguments ask for, by the GNU conventions: --help and --version print and
// end, with no display needed; "--" ends the options; Qt's own options (-platform, -session and the like,
// which a session manager gives when it restarts the program) go on to Qt.
struct CommandLineChoice {
    enum class Action { Run, Help, Version, Refuse, Search };
    Action action = Action::Run;
    // For Refuse: the sentence that names the argument refused.
    std::string refusal;
    // Qt's -platform or -display names the display itself, so no DISPLAY is needed.
    bool namesDisplay = false;
    // For Search (--search QUERY): the query, and the names of --site, in the order given.
    std::string query = {};
    std::vector<std::string> sites = {};
    // --dbus-service: started by the session bus for a request; the window shows when asked for.
    bool service = false;
};

CommandLineChoice ReadCommandLine(int argc, const char* const argv[]);

// The usage that --help prints, and a refusal after its sentence.
std::string UsageText();

} // namespace tilmora
