// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the keys a save of the built-in list writes, one a line, in the order it writes
// them, into the file named by the one argument: the shell tests' list of them.
#include "SaverKeys.h"

#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: tilmora-saver-keys FILE\n";
        return 2;
    }
    std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
    for (const std::string_view key : tilmora::testing_support::kSaverKeys) {
        file << key << '\n';
    }
    file.close();
    return file ? 0 : 1;
}
