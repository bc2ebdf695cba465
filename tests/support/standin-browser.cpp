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

#include "LaunchRecords.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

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
    std::this_thread::sleep_for(kStartUp);
    const int listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_un address = SocketAddress(socketPath);
    if (bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener, 64) != 0) {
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
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const char* record = std::getenv(tilmora::testing_support::kLaunchRecordVariable);
    if (record == nullptr || argc != 2) {
        return 2;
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
