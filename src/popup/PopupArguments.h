#pragma once

#include <QStringList>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace tilmora {

// What the main program hands the popup program on its command line:
// `--parent-pid=PID`, `--layout-factor=F` and the address, each one argument.
// Without a layout factor the popup is laid out at 1, its plain twip size.
struct PopupArguments {
    std::string address;
    pid_t parentPid = 0;
    double layoutFactor = 1.0;
};

inline constexpr std::string_view kParentPidOption = "--parent-pid=";
inline constexpr std::string_view kLayoutFactorOption = "--layout-factor=";

// Arguments other than these (Qt's and Chromium's own options) are left alone.
// Empty when the address or the parent's pid is missing or malformed, or the
// layout factor is not a positive number.
std::optional<PopupArguments> ParsePopupArguments(const QStringList& arguments);

} // namespace tilmora
