// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "search/SiteLines.h"
#include "settings/SettingsFiles.h"
#include "settings/SettingsProfile.h"

namespace tilmora {

// The site list and the file it came from: empty for the built-in list.
struct LoadedSiteList {
    SiteListRead read;
    std::filesystem::path file;
};

// The site list of the [Sites] section: the user file's, else the default file's, else
// the built-in sites. Refused lines make no site and are told with their problems.
LoadedSiteList LoadSiteList(const SettingsFiles& files);

// Makes the list the user file's [Sites] section and `keywords` its [Keywords] section, in
// one safe replacement that leaves every other line of the file as it is.
WriteError SaveSiteList(const SiteList& sites, std::vector<ProfileLine> keywords, const SettingsFiles& files);

} // namespace tilmora
