// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/BrowserProgram.h"

#include "browser/RegistryListing.h"

namespace tilmora {

// Takes the browser's program from its registered command, giving the same marker for a missing
// value, one that isn't text, and one without a closing quote.
std::string FindBrowserProgram(Registry& registry) {
    const RegistryValueTable table =
        ListRegistryValues(registry, kClassesRoot, std::string(kBrowserCommandKey));
    if (table.empty()) {
        return std::string(kInvalidProgram);
    }
    const auto* command = std::get_if<std::string>(&table.front().data);
    if (command == nullptr) {
        return std::string(kInvalidProgram);
    }
    // Searching from 1 skips an opening quote: "b.exe" %1 yields "b.exe" with both quotes.
    const std::size_t quote = command->find('"', 1);
    if (quote == std::string::npos) {
        return std::string(kInvalidProgram);
    }
    return command->substr(0, quote + 1);
}

} // namespace tilmora
