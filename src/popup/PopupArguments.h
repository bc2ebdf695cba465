#pragma once

#include <QStringList>
#include <optional>
#include <string>
#include <sys/types.h>

namespace tilmora {

// What the main program hands the popup program on its command line:
// `--parent-pid=PID` and the address, each one argument.
struct PopupArguments {
    std::string address;
    pid_t parentPid = 0;
};

inline constexpr std::string_view kParentPidOption = "--parent-pid=";

// Arguments other than these two (Qt's and Chromium's own options) are left alone.
// Empty when the address or the parent's pid is missing or malformed.
std::optional<PopupArguments> ParsePopupArguments(const QStringList& arguments);

} // namespace tilmora
