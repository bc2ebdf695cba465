#include "ProcessStarter.h"
#include "WindowsArguments.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace tilmora {

namespace {

// How the browser starts: in a session of its own, with this thread's signal
// mask, standard input from /dev/null and none of the program's other files.
class SpawnSettings {
public:
    explicit SpawnSettings(const sigset_t& mask) {
        posix_spawnattr_init(&attributes_);
        posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK);
        posix_spawnattr_setsigmask(&attributes_, &mask);
        posix_spawn_file_actions_init(&actions_);
        posix_spawn_file_actions_addopen(&actions_, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addclosefrom_np(&actions_, STDERR_FILENO + 1);
    }
    ~SpawnSettings() {
        posix_spawn_file_actions_destroy(&actions_);
        posix_spawnattr_destroy(&attributes_);
    }
    SpawnSettings(const SpawnSettings&) = delete;
    SpawnSettings& operator=(const SpawnSettings&) = delete;

    int Spawn(char* const* argv) const {
        pid_t browser = 0;
        return posix_spawnp(&browser, argv[0], &actions_, &attributes_, argv, environ);
    }

private:
    posix_spawnattr_t attributes_;
    posix_spawn_file_actions_t actions_;
};

// Starts the program through a short-lived intermediate child that is reaped
// here, so the browser is adopted by init (or the desktop's subreaper): nothing
// of this program waits for it and it never lingers as a zombie. Not GLib's
// spawn: its intermediate and the browser are each forked, copying the whole
// address space, which costs several times a spawn. vfork shares the memory
// instead; signals stay blocked meanwhile, so no handler of this program runs
// in the intermediate, which only spawns and exits. Answers the spawn's error
// number, 0 once the program runs.
int SpawnDetached(char* const* argv) {
    sigset_t all;
    sigset_t mask;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, &mask);
    const SpawnSettings settings(mask);
    // Written by the intermediate; ECHILD stays only if it never got to spawn.
    volatile int error = ECHILD;
    const pid_t intermediate = vfork();
    if (intermediate == 0) {
        error = settings.Spawn(argv);
        _exit(0);
    }
    const int forkError = errno;
    pthread_sigmask(SIG_SETMASK, &mask, nullptr);
    if (intermediate < 0) {
        return forkError;
    }
    while (waitpid(intermediate, nullptr, 0) < 0 && errno == EINTR) {
    }
    return error;
}

class SpawningProcessStarter final : public ProcessStarter {
public:
    std::optional<std::string> Start(const std::string& commandLine) override {
        std::vector<std::string> arguments = SplitWindowsCommandLine(commandLine);
        std::vector<char*> argv;
        for (auto& argument : arguments) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        const int error = SpawnDetached(argv.data());
        if (error == 0) {
            return std::nullopt;
        }
        return "The program \"" + arguments.front() + "\" could not be started: " + std::strerror(error) +
               ".";
    }
};

} // namespace

std::unique_ptr<ProcessStarter> MakeSystemProcessStarter() {
    return std::make_unique<SpawningProcessStarter>();
}

} // namespace tilmora
