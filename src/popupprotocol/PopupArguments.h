// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tilmora {

// What the main program hands the popup program on its command line:
// `--parent-pid=PID`, `--layout-factor=F` and the address, each one argument.
// Without a layout factor the popup is laid out at 1, its plain twip size.
struct PopupArguments {
    std::string address;
    std::int64_t parentPid = 0;
    double layoutFactor = 1.0;
};

inline constexpr std::string_view kParentPidOption = "--parent-pid=";
inline constexpr std::string_view kLayoutFactorOption = "--layout-factor=";

// Arguments other than these (Qt's and Chromium's own options) are left alone.
// Empty when the address or the parent's pid is missing or malformed, or the
// layout factor is not a positive number.
std::optional<PopupArguments> ParsePopupArguments(const QStringList& arguments);

} // namespace tilmora
