#include "browser/BrowserProgram.h"
#include "browser/Gio_linux.h"
#include "browser/SnapshotRegistry.h"

namespace tilmora {

namespace {

// The desktop file of the freedesktop default handler of http addresses, as
// GIO finds it by the MIME-applications rules; nothing when there is none. A
// path holding a double quote cannot stand in a Windows command line (Windows
// file names never hold one), so it counts as none.
std::optional<std::string> DefaultBrowserEntry() {
    const GioCalls* gio = Gio();
    GAppInfo* handler = gio == nullptr ? nullptr : gio->defaultForUriScheme("http");
    if (handler == nullptr) {
        return std::nullopt;
    }
    const bool isEntry = gio->isA(reinterpret_cast<GTypeInstance*>(handler), gio->desktopAppInfoType());
    const char* file = isEntry ? gio->fileName(reinterpret_cast<GDesktopAppInfo*>(handler)) : nullptr;
    std::optional<std::string> entry;
    if (file != nullptr && std::string_view(file).find('"') == std::string_view::npos) {
        entry = file;
    }
    gio->unref(handler);
    return entry;
}

// Presents the desktop's default browser as the one registry key the launcher
// reads, holding a Windows-form command that names its desktop entry; every
// other key is missing. The key is read anew each time it is opened.
class DesktopRegistry final : public SnapshotRegistry {
protected:
    std::optional<std::vector<StoredRegistryValue>> ReadKey(RegistryKey root,
                                                            const std::string& subkey) override {
        if (root != kClassesRoot || subkey != kBrowserCommandKey) {
            return std::nullopt;
        }
        std::vector<StoredRegistryValue> values;
        if (const auto entry = DefaultBrowserEntry()) {
            const std::string command = "\"" + *entry + "\" \"%1\"";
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
