// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SiteListSettings.h"

#include "settings/KeywordSettings.h"
#include "settings/SettingsKeyTable.h"

namespace tilmora {

namespace {

// Turns the sites section of a settings file into a site list and back. Loading takes the whole
// list from the first file that gives a section, and never merges the two files. Saving writes to
// the user file alone, so the default file stays as it was.
std::optional<SiteListRead> ReadSitesSection(const std::filesystem::path& file) {
    const std::optional<std::vector<ProfileLine>> section = ReadProfileSection(file, kSitesSection);
    if (!section) {
        return std::nullopt;
    }
    std::vector<SiteLine> lines;
    for (const ProfileLine& line : *section) {
        lines.push_back({line.key, line.value, line.hasEquals});
    }
    return ReadSiteLines(lines, NonSiteKeys());
}

} // namespace

LoadedSiteList LoadSiteList(const SettingsFiles& files) {
    for (const std::filesystem::path& file : {files.userFile, files.defaultFile}) {
        // A section that is read but has no lines still ends the search, so a user's empty list is
        // not replaced by the default one.
        if (std::optional<SiteListRead> read = ReadSitesSection(file)) {
            return {std::move(*read), file};
        }
    }
    return {{BuiltInSites(), {}}, {}};
}

WriteError SaveSiteList(const SiteList& sites, std::vector<ProfileLine> keywords,
                        const SettingsFiles& files) {
    std::vector<ProfileLine> lines;
    for (const SearchSite& site : sites) {
        const SiteLine line = LineOfSite(site);
        lines.push_back({line.caption, line.address, true});
    }
    std::vector<ProfileSection> sections{{kSitesSection, std::move(lines)}};
    // A file that never had keywords gets no empty section.
    if (!keywords.empty() || ReadProfileSection(files.userFile, kKeywordsSection)) {
        // An empty `keywords` is written too when the file already has the section, or the old
        // keywords would stay.
        sections.push_back({kKeywordsSection, std::move(keywords)});
    }
    return ReplaceProfileSections(files.userFile, sections);
}

} // namespace tilmora
