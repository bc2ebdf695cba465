// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/BrowserOutput.h"
#include "browser/Gio_linux.h"
#include "browser/ProcessStarter.h"
#include "browser/WindowsArguments.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <string_view>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

namespace tilmora {

namespace {

// Runs in the browser's process before it starts: a session of its own, so it
// outlives the program and its terminal.
void InOwnSession(gpointer) {
    setsid();
}

// GLib starts the browser through an intermediate process that it reaps, so
// the browser is adopted by init (or the desktop's subreaper) and never becomes
// our zombie. A pidfd of it is something to wait on without being its parent;
// one that has ended already needs no waiting.
void KeepHandle(GDesktopAppInfo*, GPid pid, gpointer start) {
    auto& started = *static_cast<ProcessStart*>(start);
    // Glibc 2.36's <sys/pidfd.h> lacks the C linkage C++ needs: the call itself.
    started.process = ProcessHandle(syscall(SYS_pidfd_open, pid, 0));
    started.processId = pid;
}

// A startup-notification id unique on this desktop. It carries no "_TIME"
// part: that would be an X server time of the user's action, which this layer
// has none of, and a made-up one could make the window manager keep the
// browser's window from the focus.
std::string NewStartupId() {
    static std::atomic<unsigned> launches{0};
    char host[256] = "";
    gethostname(host, sizeof host - 1);
    return "tilmora-" + std::to_string(getpid()) + "-" + host + "-" + std::to_string(++launches);
}

// A plain launch context, which GIO gives no startup id of its own; entries
// that take part in startup notification get ours in their environment, and
// report their first window by it.
GAppLaunchContext* LaunchContext(const GioCalls& gio, GDesktopAppInfo* app, std::string& startupId) {
    GAppLaunchContext* context = gio.newContext();
    if (gio.entryFlag(app, "StartupNotify")) {
        startupId = NewStartupId();
        gio.setContextVariable(context, "DESKTOP_STARTUP_ID", startupId.c_str());
    }
    return context;
}

// Whether an Exec line takes a list of addresses: GIO hands a %U every address it is given,
// so it starts one process for them all. Each % takes the character after it, as GIO reads them.
bool TakesAddressList(std::string_view exec) {
    for (std::size_t at = 0; at + 1 < exec.size(); ++at) {
        if (exec[at] == '%') {
            if (exec[at + 1] == 'U') {
                return true;
            }
            ++at;
        }
    }
    return false;
}

// The bytes of one start's arguments and environment, as the kernel counts them.
std::size_t EnvironmentCost() {
    std::size_t cost = 0;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        cost += std::strlen(*variable) + 1 + sizeof(char*);
    }
    return cost;
}

// What GIO adds to a start beside the addresses: the Exec line's own words and its expanded
// field codes, GIO's variables naming the entry, the startup id and GIO's helper program.
std::size_t StartOverhead(std::string_view exec, std::string_view entry) {
    constexpr std::size_t kGioAdditions = 16 * 1024;
    return exec.size() + 2 * entry.size() + kGioAdditions;
}

// The desktop entry a command line's first word names: a path, or a file address for a path
// that a Windows command line cannot hold (DesktopRegistry_linux.cpp).
std::string EntryPath(const std::string& word) {
    if (!word.starts_with("file:")) {
        return word;
    }
    gchar* path = g_filename_from_uri(word.c_str(), nullptr, nullptr);
    std::string result = path != nullptr ? path : word;
    g_free(path);
    return result;
}

// Every desktop-entry launch asks GIO for the session bus. With none to be
// found, GIO would autolaunch a D-Bus daemon that outlives the program; the
// address "disabled:" tells GIO, and the browsers after it, that there is no bus.
// GIO reads the address from this process's environment, not from the launch
// context, so it is set here, once, when the starter is made at start, before
// any launch.
void AvoidStartingASessionBus() {
    if (std::getenv("DBUS_SESSION_BUS_ADDRESS") != nullptr) {
        return;
    }
    const std::string socket = std::string(g_get_user_runtime_dir()) + "/bus";
    if (!g_file_test(socket.c_str(), G_FILE_TEST_EXISTS)) {
        setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
    }
}

// Starts the desktop entry that the command line names with its arguments as
// the entry's addresses, the way the desktop opens an address (`gio open`):
// GIO reads the Exec line with its quoting, field codes and environment
// settings, Path=, Terminal= and D-Bus activation.
class DesktopEntryStarter final : public ProcessStarter {
public:
    ProcessStart Start(const std::string& commandLine) override {
        std::vector<std::string> words = SplitWindowsCommandLine(commandLine);
        const std::string entry = EntryPath(words.front());
        const GioCalls* gio = Gio();
        GDesktopAppInfo* app = gio == nullptr ? nullptr : gio->fromFile(entry.c_str());
        if (app == nullptr) {
            return {Failure{FailureKind::BrowserNotAnEntry, {entry}, {}}, {}, 0, {}};
        }
        GList* addresses = nullptr;
        for (auto word = words.rbegin(); word + 1 != words.rend(); ++word) {
            addresses = g_list_prepend(addresses, word->data());
        }
        const int input = open("/dev/null", O_RDONLY | O_CLOEXEC);
        const int output = OpenBrowserOutput(std::filesystem::path(entry).stem().string());
        ProcessStart started;
        GAppLaunchContext* context = LaunchContext(*gio, app, started.startupId);
        GError* error = nullptr;
        if (!gio->launch(app, addresses, context, G_SPAWN_SEARCH_PATH, InOwnSession, nullptr, KeepHandle,
                         &started, input, output, output, &error)) {
            // The kernel's limit on one argument (128 KiB), reported by GIO's helper program: the
            // address is too long, not the browser or that helper at fault.
            started.failure = g_error_matches(error, G_SPAWN_ERROR, G_SPAWN_ERROR_TOO_BIG)
                                  ? Failure{FailureKind::AddressTooLong, {}, {}}
                                  : Failure{FailureKind::BrowserNotStarted, {entry, error->message}, {}};
            g_error_free(error);
        }
        close(input);
        close(output);
        gio->unref(context);
        g_list_free(addresses);
        gio->unref(app);
        return started;
    }

    AddressIntake IntakeOf(const std::string& program) override {
        const std::string entry = EntryPath(SplitWindowsCommandLine(program).front());
        const GioCalls* gio = Gio();
        GDesktopAppInfo* app = gio == nullptr ? nullptr : gio->fromFile(entry.c_str());
        if (app == nullptr) {
            return {};
        }
        gchar* exec = gio->entryText(app, G_KEY_FILE_DESKTOP_KEY_EXEC);
        const std::string_view line = exec != nullptr ? exec : "";
        AddressIntake intake;
        if (TakesAddressList(line)) {
            const auto limit = static_cast<std::size_t>(sysconf(_SC_ARG_MAX));
            const std::size_t used = EnvironmentCost() + StartOverhead(line, entry);
            intake = {true, limit > used ? limit - used : 0};
        }
        g_free(exec);
        gio->unref(app);
        return intake;
    }
};

} // namespace

std::unique_ptr<ProcessStarter> MakeSystemProcessStarter() {
    AvoidStartingASessionBus();
    return std::make_unique<DesktopEntryStarter>();
}

} // namespace tilmora
