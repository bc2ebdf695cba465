#include "BrowserProgram.h"
#include "DesktopExec.h"
#include "SnapshotRegistry.h"

#include <gio/gio.h>

namespace tilmora {

namespace {

// The freedesktop default handler of http addresses, as GIO finds it by the
// MIME-applications rules; nothing when there is none or it has no Exec line.
std::optional<std::string> DefaultBrowserProgram() {
    GAppInfo* handler = g_app_info_get_default_for_uri_scheme("http");
    if (handler == nullptr) {
        return std::nullopt;
    }
    const char* exec = g_app_info_get_commandline(handler);
    auto program = exec == nullptr ? std::nullopt : BrowserProgramOfExec(exec, FlatpakLauncherFolders());
    g_object_unref(handler);
    return program;
}

// Presents the desktop's default browser as the one registry key the launcher
// reads, holding a Windows-form command; every other key is missing. The key
// is read anew each time it is opened.
class DesktopRegistry final : public SnapshotRegistry {
protected:
    std::optional<std::vector<StoredRegistryValue>> ReadKey(RegistryKey root,
                                                            const std::string& subkey) override {
        if (root != kClassesRoot || subkey != kBrowserCommandKey) {
            return std::nullopt;
        }
        std::vector<StoredRegistryValue> values;
        if (const auto program = DefaultBrowserProgram()) {
            const std::string command = "\"" + *program + "\" \"%1\"";
            std::vector<std::uint8_t> data(command.begin(), command.end());
            data.push_back(0); // stored with its terminating null
            values.push_back({"", kRegistryText, std::move(data)});
        }
        return values;
    }
};

} // namespace

std::unique_ptr<Registry> MakeSystemRegistry() {
    return std::make_unique<DesktopRegistry>();
}

} // namespace tilmora
