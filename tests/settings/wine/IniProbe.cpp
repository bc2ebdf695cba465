// SPDX-License-Identifier: GPL-3.0-or-later
// Runs under Wine: carries out the profile reads and writes listed in a command file,
// through the Windows calls themselves, so that the tests can compare our reader and
// writer with them. Every text is hex-encoded, which keeps bytes intact through
// command lines and code pages.
//
//   ini-probe.exe COMMANDS
//   COMMANDS holds one command a line:  R FILE SECTION KEY   or   W FILE SECTION KEY VALUE
//   For each R the probe prints the hex of the value read; for each W, 1 or 0.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include <windows.h>

namespace {

std::string FromHex(const std::string& hex) {
    std::string text;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        text += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    }
    return text;
}

std::string ToHex(const char* text, std::size_t size) {
    static const char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (std::size_t i = 0; i < size; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 15];
    }
    return hex;
}

// The read as the program's settings layer makes it: a 255-character buffer, an empty
// default, and the first `count` characters taken.
std::string Read(const std::vector<std::string>& args) {
    char buffer[255] = {};
    const DWORD count = GetPrivateProfileStringA(args[1].c_str(), args[2].c_str(), "", buffer, sizeof buffer,
                                                 args[0].c_str());
    return "=" + ToHex(buffer, count);
}

std::string Write(const std::vector<std::string>& args) {
    return WritePrivateProfileStringA(args[1].c_str(), args[2].c_str(), args[3].c_str(), args[0].c_str())
               ? "1"
               : "0";
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: ini-probe COMMANDS\n");
        return 2;
    }
    std::ifstream commands(argv[1]);
    if (!commands) {
        std::fprintf(stderr, "ini-probe: cannot open %s\n", argv[1]);
        return 2;
    }
    for (std::string line; std::getline(commands, line);) {
        std::istringstream fields(line);
        std::string verb;
        fields >> verb;
        std::vector<std::string> args;
        for (std::string hex; fields >> hex;) {
            args.push_back(FromHex(hex == "-" ? "" : hex));
        }
        if (verb == "R" && args.size() == 3) {
            std::printf("%s\n", Read(args).c_str());
        } else if (verb == "W" && args.size() == 4) {
            std::printf("%s\n", Write(args).c_str());
        } else {
            std::fprintf(stderr, "ini-probe: bad command: %s\n", line.c_str());
            return 2;
        }
    }
    // Flushes Wine's profile cache to disk before the process ends.
    WritePrivateProfileStringA(nullptr, nullptr, nullptr, nullptr);
    return 0;
}
