#include "BrowserProgram.h"
#include "DesktopExec.h"
#include "SnapshotRegistry.h"

#include <dlfcn.h>
#include <gio/gio.h>

namespace tilmora {

namespace {

// The GIO calls the lookup needs. GIO is opened at the first lookup instead of
// being linked: linked, it and the libraries under it would load at every start of
// the program, long before the first search needs them.
struct GioCalls {
    decltype(&g_app_info_get_default_for_uri_scheme) defaultForUriScheme = nullptr;
    decltype(&g_app_info_get_commandline) commandLine = nullptr;
    decltype(&g_object_unref) unref = nullptr;
};

template <typename Call> void Resolve(void* library, const char* name, Call& call) {
    call = reinterpret_cast<Call>(dlsym(library, name));
}

// Null when GIO cannot be opened; then no default browser can be found.
const GioCalls* Gio() {
    static const GioCalls calls = [] {
        GioCalls found;
        // Stays open for the rest of the run.
        if (void* library = dlopen("libgio-2.0.so.0", RTLD_NOW | RTLD_LOCAL)) {
            Resolve(library, "g_app_info_get_default_for_uri_scheme", found.defaultForUriScheme);
            Resolve(library, "g_app_info_get_commandline", found.commandLine);
            Resolve(library, "g_object_unref", found.unref);
        }
        return found;
    }();
    const bool complete =
        calls.defaultForUriScheme != nullptr && calls.commandLine != nullptr && calls.unref != nullptr;
    return complete ? &calls : nullptr;
}

// The freedesktop default handler of http addresses, as GIO finds it by the
// MIME-applications rules; nothing when there is none or it has no Exec line.
std::optional<std::string> DefaultBrowserProgram() {
    const GioCalls* gio = Gio();
    GAppInfo* handler = gio == nullptr ? nullptr : gio->defaultForUriScheme("http");
    if (handler == nullptr) {
        return std::nullopt;
    }
    const char* exec = gio->commandLine(handler);
    auto program = exec == nullptr ? std::nullopt : BrowserProgramOfExec(exec, FlatpakLauncherFolders());
    gio->unref(handler);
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
