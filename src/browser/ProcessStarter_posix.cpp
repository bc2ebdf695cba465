#include "ProcessStarter.h"
#include "WindowsArguments.h"

#include <glib.h>
#include <unistd.h>
#include <vector>

namespace tilmora {

namespace {

void StartOwnSession(gpointer) {
    setsid();
}

// GLib's spawn reports a failed exec before it returns, and without
// G_SPAWN_DO_NOT_REAP_CHILD it starts the program through a short-lived child
// that it reaps itself, so the browser is adopted by init and no zombie is left.
class SpawningProcessStarter final : public ProcessStarter {
public:
    std::optional<std::string> Start(const std::string& commandLine) override {
        std::vector<std::string> arguments = SplitWindowsCommandLine(commandLine);
        std::vector<char*> argv;
        for (auto& argument : arguments) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        GError* error = nullptr;
        if (g_spawn_async(nullptr, argv.data(), nullptr, G_SPAWN_SEARCH_PATH, StartOwnSession, nullptr,
                          nullptr, &error)) {
            return std::nullopt;
        }
        std::string failure = std::string(error->message) + ".";
        g_error_free(error);
        return failure;
    }
};

} // namespace

std::unique_ptr<ProcessStarter> MakeSystemProcessStarter() {
    return std::make_unique<SpawningProcessStarter>();
}

} // namespace tilmora
