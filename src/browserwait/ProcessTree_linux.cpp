// SPDX-License-Identifier: GPL-3.0-or-later
#include "browserwait/ProcessTree.h"

#include <charconv>
#include <fcntl.h>
#include <filesystem>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace tilmora {

namespace {

struct ProcessStat {
    std::int64_t parent = 0;
    std::int64_t cpuTicks = 0;
};

// /proc/PID/stat: the fields after the name in parentheses, which may itself hold
// spaces and parentheses; the parent is the second, the times the twelfth to fifteenth.
bool ReadStat(const std::filesystem::path& file, ProcessStat& stat) {
    // Read by the system call: a process that ends meanwhile fails the read
    // (ESRCH), which a C++ file stream turns into an exception.
    const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    char buffer[1024];
    const ssize_t got = read(fd, buffer, sizeof buffer);
    close(fd);
    if (got <= 0) {
        return false;
    }
    const std::string text(buffer, static_cast<std::size_t>(got));
    const auto nameEnd = text.rfind(')');
    if (nameEnd == std::string::npos) {
        return false;
    }
    std::istringstream fields(text.substr(nameEnd + 2));
    std::vector<std::string> values{std::istream_iterator<std::string>(fields),
                                    std::istream_iterator<std::string>()};
    constexpr std::size_t kParent = 1;
    constexpr std::size_t kFirstTime = 11;
    constexpr std::size_t kLastTime = 14;
    if (values.size() <= kLastTime) {
        return false;
    }
    stat.parent = std::stoll(values[kParent]);
    for (std::size_t field = kFirstTime; field <= kLastTime; ++field) {
        stat.cpuTicks += std::stoll(values[field]);
    }
    return true;
}

} // namespace

ProcessTree ReadProcessTree(std::int64_t root) {
    std::map<std::int64_t, ProcessStat> processes;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        const std::string name = entry.path().filename().string();
        std::int64_t pid = 0;
        ProcessStat stat;
        if (std::from_chars(name.data(), name.data() + name.size(), pid).ptr == name.data() + name.size() &&
            ReadStat(entry.path() / "stat", stat)) {
            processes.emplace(pid, stat);
        }
    }
    ProcessTree tree;
    if (!processes.contains(root)) {
        return tree;
    }
    std::int64_t ticks = 0;
    std::vector<std::int64_t> next{root};
    while (!next.empty()) {
        const std::int64_t pid = next.back();
        next.pop_back();
        tree.members.insert(pid);
        ticks += processes[pid].cpuTicks;
        for (const auto& [child, stat] : processes) {
            if (stat.parent == pid && !tree.members.contains(child)) {
                next.push_back(child);
            }
        }
    }
    tree.cpuMilliseconds = ticks * 1000 / sysconf(_SC_CLK_TCK);
    return tree;
}

} // namespace tilmora
