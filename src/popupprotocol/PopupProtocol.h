// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tilmora {

// The popup program's name, beside the main program or in the helper folder.
inline constexpr char kPopupHelperName[] = "tilmora-popup";

// The words of the channel between the main program and the popup program, one a line.
// Requests, on the popup program's standard input:
//   show   show the window again and bring it to the front
//   state  answer with kStateReportPrefix and the window's place, size and page count as JSON
inline constexpr char kShowRequest[] = "show";
inline constexpr char kStateRequest[] = "state";
// Reports, on its standard output: ready once the window is shown, loaded after each page load.
inline constexpr char kReadyReport[] = "ready";
inline constexpr char kLoadedReport[] = "loaded";
inline constexpr char kStateReportPrefix[] = "state ";

} // namespace tilmora
