// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/ProgramListPlace.h"

#include <algorithm>
#include <filesystem>
#include <glib.h>
#include <optional>
#include <set>
#include <sys/stat.h>
#include <system_error>
#include <utility>
#include <vector>

namespace tilmora {

namespace {

namespace fs = std::filesystem;
using FolderId = std::pair<dev_t, ino_t>;

std::optional<FolderId> IdOf(const fs::path& folder) {
    struct stat info {};
    if (stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        return std::nullopt;
    }
    return FolderId{info.st_dev, info.st_ino};
}

// The folder under `folder` (itself included) holding a link to a folder it is already
// inside of, as GIO's scan follows links; empty when there is none. Each folder is read once,
// so the search ends whatever the links do.
fs::path FolderWithLoop(const fs::path& folder, std::vector<FolderId>& inside, std::set<FolderId>& read) {
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::optional<FolderId> id = IdOf(entry->path());
        if (!id) {
            continue;
        }
        if (std::find(inside.begin(), inside.end(), *id) != inside.end()) {
            return folder;
        }
        if (!read.insert(*id).second) {
            continue;
        }
        inside.push_back(*id);
        fs::path found = FolderWithLoop(entry->path(), inside, read);
        inside.pop_back();
        if (!found.empty()) {
            return found;
        }
    }
    return {};
}

// The desktop's folders of programs, the user's first, as GIO reads them.
std::vector<fs::path> ProgramFolders() {
    std::vector<fs::path> folders{fs::path(g_get_user_data_dir()) / "applications"};
    for (const gchar* const* data = g_get_system_data_dirs(); *data != nullptr; ++data) {
        folders.push_back(fs::path(*data) / "applications");
    }
    return folders;
}

} // namespace

std::string UnreadableProgramListPlace() {
    std::string every;
    for (const fs::path& folder : ProgramFolders()) {
        std::vector<FolderId> inside;
        std::set<FolderId> read;
        if (const std::optional<FolderId> id = IdOf(folder)) {
            inside.push_back(*id);
            read.insert(*id);
            const fs::path found = FolderWithLoop(folder, inside, read);
            if (!found.empty()) {
                return found.string();
            }
        }
        every += (every.empty() ? "" : ", ") + folder.string();
    }
    return every;
}

} // namespace tilmora
