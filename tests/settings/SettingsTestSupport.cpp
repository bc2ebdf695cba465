#include "SettingsTestSupport.h"

#include <fstream>
#include <sstream>

namespace tilmora::testing_support {

TempFolder::~TempFolder() {
    std::error_code error;
    // Make every folder writable again so that removal cannot fail on a test's chmod.
    for (auto it = std::filesystem::recursive_directory_iterator(path_, error);
         it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (it->is_directory(error) && !it->is_symlink(error)) {
            std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, error);
        }
    }
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                 error);
    std::filesystem::remove_all(path_, error);
}

SettingsFiles TempFolder::Files() const {
    return {path_ / "Settings.ini", path_ / "Default.ini"};
}

void WriteFile(const std::filesystem::path& file, const std::string& content) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << content;
}

std::string FileContent(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return "<missing>";
    }
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

std::string Utf16(const std::string& ascii, bool bigEndian) {
    std::string bytes;
    for (const char c : ascii) {
        bytes += bigEndian ? '\0' : c;
        bytes += bigEndian ? c : '\0';
    }
    return bytes;
}

std::vector<std::string> TickedBoxes(const SearchSelection& selection) {
    std::vector<std::string> ticked;
    for (const SearchSite& row : SiteCatalogue()) {
        if (selection.BoxValue(row.boxName) == 1) {
            ticked.emplace_back(row.boxName);
        }
    }
    for (const std::string_view option : {kChkDontShow, kChkMin}) {
        if (selection.BoxValue(option) == 1) {
            ticked.emplace_back(option);
        }
    }
    return ticked;
}

} // namespace tilmora::testing_support
