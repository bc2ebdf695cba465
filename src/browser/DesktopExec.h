#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tilmora {

// Where flatpak puts one launcher per installed app, named by its app ID: the
// user's installation first, then the system's.
std::vector<std::string> FlatpakLauncherFolders();

// The program that opens an address given as its only argument, from a desktop
// entry's Exec line: its first word made absolute, past an `env NAME=value ...`
// prefix; for `flatpak run ... APP-ID`, flatpak's launcher for that app.
// Nothing when the line cannot be parsed or names no program.
std::optional<std::string> BrowserProgramOfExec(const std::string& exec,
                                                const std::vector<std::string>& flatpakFolders);

} // namespace tilmora
