#include "settings/KeywordSettings.h"

#include "settings/SettingsProfile.h"
#include "settings/SiteNames.h"

#include <algorithm>

namespace tilmora {

namespace {

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The rows of a comma-separated list of site names, or the first name that is no site.
struct SiteList {
    SiteRows rows;
    std::optional<std::string> unknown;
};

SiteList ReadSiteList(std::string_view names) {
    SiteList list;
    for (std::size_t at = 0; at <= names.size();) {
        const std::size_t comma = std::min(names.find(',', at), names.size());
        const std::string_view name = Trim(names.substr(at, comma - at));
        at = comma + 1;
        const std::optional<std::size_t> row = SiteRowByName(name);
        if (!row) {
            list.unknown = std::string(name);
            return list;
        }
        if (std::ranges::find(list.rows, *row) == list.rows.end()) {
            list.rows.push_back(*row);
        }
    }
    // The run goes through the sites in catalogue order, as every search does.
    std::ranges::sort(list.rows);
    return list;
}

void DefineFrom(KeywordLoad& load, const std::filesystem::path& file) {
    for (const ProfileValue& line : ReadProfileSection(file, kKeywordsSection)) {
        const std::string word(Trim(line.key));
        SiteList list = ReadSiteList(line.value);
        if (list.unknown) {
            load.refused.push_back({word, *list.unknown});
        } else if (!word.empty()) {
            load.table.Define(word, std::move(list.rows));
        }
    }
}

} // namespace

KeywordLoad LoadKeywords(const SettingsFiles& files) {
    KeywordLoad load;
    DefineFrom(load, files.defaultFile);
    DefineFrom(load, files.userFile);
    return load;
}

} // namespace tilmora
