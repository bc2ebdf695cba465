// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "search/SiteCatalogue.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tilmora {

// One `Caption=address` line of the site list as the settings file holds it.
struct SiteLine {
    std::string caption;
    std::string address;
    bool hasEquals = true; // false for a line of a caption alone
};

// Why a line makes no site.
enum class SiteProblem {
    EmptyCaption,
    CaptionHasMark,  // '=', '[' or ']', which would break the line or the file's sections
    CaptionComment,  // starts with ';', which makes the line a comment
    CaptionTwice,    // an earlier line has it, in any letter case
    CaptionReserved, // the key of another setting, which the tick would share
    NoAddress,
    NoHttpScheme,     // the address does not start with "http://" or "https://"
    NoHost,           // nothing between the scheme and the path
    TwoQueryPlaces,   // more than one "%s"
    ControlCharacter, // in the caption or the address
};

struct RefusedSiteLine {
    SiteLine line;
    SiteProblem problem;
};

struct SiteListRead {
    SiteList sites;
    std::vector<RefusedSiteLine> refused;
};

// The captions a line may not take: the keys of the other settings beside the ticks.
using ReservedCaptions = std::span<const std::string_view>;

// The problem of the line, where `earlier` holds the captions of the lines before it.
std::optional<SiteProblem> CheckSiteLine(const SiteLine& line, std::span<const std::string> earlier,
                                         ReservedCaptions reserved);

// The site of a sound line: a built-in site where the caption is a built-in site's key,
// with the line's address; otherwise a site of the user's caption.
SearchSite SiteOfLine(const SiteLine& line);

// The line that stands for the site in the settings file.
SiteLine LineOfSite(const SearchSite& site);

// Every sound line as a site, in order; every other line refused, each with its problem.
SiteListRead ReadSiteLines(std::span<const SiteLine> lines, ReservedCaptions reserved);

} // namespace tilmora
