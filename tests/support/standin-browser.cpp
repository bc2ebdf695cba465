// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in browser for tests that behaves like a real one towards the
// starts it is given: the first start becomes the running browser, takes a
// moment to become ready, then listens on a socket; later starts hand their
// address to it and end. A start that comes while the running browser is not
// ready yet loses its page, as a real browser's would.
//
// Records go to the file named by TILMORA_BROWSER_RECORD, in the format of the
// recording stub (LaunchRecords.h): each page shown as a record of the program and
// the address, each lost page as one of the program, "lost" and the address. The socket and a lock lie beside
// the record file. The running browser ends when it is given the address "quit", or after 20 idle seconds.
//
// With TILMORA_STANDIN_WINDOW_AFTER set to a number of milliseconds, the running
// browser is ready only once it shows a window on the X display, that long
// after its start, as a real browser's first window: it carries _NET_WM_PID and
// ends the startup notification of DESKTOP_STARTUP_ID. Then every start of it
// also writes a line into the times file beside the record, "start NS", and the
// window's showing "shown NS", in nanoseconds of the monotonic clock.

#include "LaunchRecords.h"

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

namespace {

using tilmora::testing_support::AppendLaunchRecord;

constexpr auto kStartUp = std::chrono::milliseconds(400);
constexpr int kIdleMilliseconds = 20000;

sockaddr_un SocketAddress(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
    return address;
}

std::string ReadAll(int fd) {
    std::string text;
    char buffer[4096];
    for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) > 0;) {
        text.append(buffer, std::size_t(got));
    }
    return text;
}

std::int64_t MonotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
}

void WriteTime(const std::string& record, const char* event) {
    const std::string line = std::string(event) + " " + std::to_string(MonotonicNanoseconds()) + "\n";
    const int fd = open((record + ".times").c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd >= 0) {
        (void)!write(fd, line.data(), line.size());
        close(fd);
    }
}

xcb_atom_t Atom(xcb_connection_t* connection, const std::string& name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.c_str()),
        nullptr);
    const xcb_atom_t atom = reply == nullptr ? xcb_atom_t{XCB_ATOM_NONE} : reply->atom;
    std::free(reply);
    return atom;
}

// The startup-notification message "remove: ID=...", in pieces of 20 bytes to
// the root window, as GTK sends it once its first window is mapped.
void EndStartup(xcb_connection_t* connection, xcb_window_t root, xcb_window_t from, const std::string& id) {
    const std::string message = "remove: ID=\"" + id + "\"";
    const xcb_atom_t begin = Atom(connection, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = Atom(connection, "_NET_STARTUP_INFO");
    for (std::size_t at = 0; at <= message.size(); at += 20) {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 8;
        event.window = from;
        event.type = at == 0 ? begin : more;
        message.copy(reinterpret_cast<char*>(event.data.data8), 20, at);
        xcb_send_event(connection, 0, root, XCB_EVENT_MASK_PROPERTY_CHANGE,
                       reinterpret_cast<const char*>(&event));
    }
}

// Shows the window, kept open while the browser runs; null when there is no display.
xcb_connection_t* ShowWindow(const std::string& record) {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        return nullptr;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t window = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 200, 100, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
    const auto pid = static_cast<std::uint32_t>(getpid());
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, Atom(connection, "_NET_WM_PID"),
                        XCB_ATOM_CARDINAL, 32, 1, &pid);
    xcb_map_window(connection, window);
    const char* startupId = std::getenv("DESKTOP_STARTUP_ID");
    if (startupId != nullptr) {
        EndStartup(connection, screen->root, window, startupId);
    }
    // A round trip: the window is up when the server has answered.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    WriteTime(record, "shown");
    return connection;
}

// Hands the address to the running browser and waits until it has taken it.
bool HandOver(const std::string& socketPath, const std::string& page) {
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_un address = SocketAddress(socketPath);
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        return false;
    }
    const bool sent = write(fd, page.data(), page.size()) == ssize_t(page.size());
    shutdown(fd, SHUT_WR);
    ReadAll(fd);
    close(fd);
    return sent;
}

int RunBrowser(const std::string& program, const std::string& record, const std::string& socketPath,
               const std::string& first) {
    // Lets go of the starter's output, as a daemon does, so that nobody waits for it to close.
    const int nothing = open("/dev/null", O_RDWR | O_CLOEXEC);
    dup2(nothing, STDOUT_FILENO);
    dup2(nothing, STDERR_FILENO);
    close(nothing);
    const char* windowAfter = std::getenv("TILMORA_STANDIN_WINDOW_AFTER");
    std::this_thread::sleep_for(windowAfter == nullptr ? kStartUp
                                                       : std::chrono::milliseconds(std::atoi(windowAfter)));
    const int listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_un address = SocketAddress(socketPath);
    if (bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener, 64) != 0) {
        return 1;
    }
    xcb_connection_t* window = windowAfter == nullptr ? nullptr : ShowWindow(record);
    if (windowAfter != nullptr && window == nullptr) {
        return 1;
    }
    AppendLaunchRecord(record, {program, first});
    pollfd waiting{listener, POLLIN, 0};
    while (poll(&waiting, 1, kIdleMilliseconds) == 1) {
        const int client = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        const std::string page = ReadAll(client);
        if (page == "quit") {
            close(client);
            break;
        }
        AppendLaunchRecord(record, {program, page});
        close(client);
    }
    unlink(socketPath.c_str());
    if (window != nullptr) {
        xcb_disconnect(window);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const char* record = std::getenv(tilmora::testing_support::kLaunchRecordVariable);
    if (record == nullptr || argc != 2) {
        return 2;
    }
    if (std::getenv("TILMORA_STANDIN_WINDOW_AFTER") != nullptr) {
        WriteTime(record, "start");
    }
    const std::string socketPath = std::string(record) + ".socket";
    if (HandOver(socketPath, argv[1])) {
        return 0;
    }
    // Not running yet: the first start takes the lock and becomes the browser.
    const int lock =
        open((std::string(record) + ".lock").c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (lock < 0) {
        return AppendLaunchRecord(record, {argv[0], "lost", argv[1]}) ? 0 : 1;
    }
    close(lock);
    return RunBrowser(argv[0], record, socketPath, argv[1]);
}
