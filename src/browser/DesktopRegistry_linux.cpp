// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/BrowserProgram.h"
#include "browser/Gio_linux.h"
#include "browser/SnapshotRegistry.h"

#include <string_view>

namespace tilmora {

namespace {

// How the command names an entry: its path, or, where the path holds a double quote, which a
// Windows command line cannot hold (Windows file names never do), its file address, in which
// the quote is escaped. The process start reads both.
std::string EntryWord(const char* file) {
    if (std::string_view(file).find('"') == std::string_view::npos) {
        return file;
    }
    gchar* address = g_filename_to_uri(file, nullptr, nullptr);
    std::string word = address != nullptr ? address : file;
    g_free(address);
    return word;
}

// The desktop file of the freedesktop default handler of http addresses, as
// GIO finds it by the MIME-applications rules; nothing when there is none.
std::optional<std::string> DefaultBrowserEntry() {
    const GioCalls* gio = Gio();
    GAppInfo* handler = gio == nullptr ? nullptr : gio->defaultForUriScheme("http");
    if (handler == nullptr) {
        return std::nullopt;
    }
    const bool isEntry = gio->isA(reinterpret_cast<GTypeInstance*>(handler), gio->desktopAppInfoType());
    const char* file = isEntry ? gio->fileName(reinterpret_cast<GDesktopAppInfo*>(handler)) : nullptr;
    std::optional<std::string> entry;
    if (file != nullptr) {
        entry = EntryWord(file);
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
