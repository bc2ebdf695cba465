// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "search/SiteLines.h"

#include <QString>
#include <filesystem>
#include <span>

namespace tilmora {

// Why a line of the site list makes no site, in the user's language.
QString SiteProblemText(SiteProblem problem);

// The one message after a load that left lines of `file`'s site list out: each line as
// the file holds it, and why.
QString RefusedSitesText(const std::filesystem::path& file, std::span<const RefusedSiteLine> refused);

} // namespace tilmora
