// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowsLaunchSupport_win32.h"

#include <random>

namespace tilmora::testing_support {

// Draws a length from 0 to 39, then each character with even odds from the special set or from the
// bytes 1 to 255.
std::string RandomArgument(std::mt19937& random) {
    const std::string special = "\\\" \t\"\\x";
    std::string argument(random() % 40, ' ');
    for (char& c : argument) {
        c = random() % 2 == 0 ? special[random() % special.size()] : static_cast<char>(1 + random() % 255);
    }
    return argument;
}

} // namespace tilmora::testing_support
