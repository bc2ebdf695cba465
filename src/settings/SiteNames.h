#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace tilmora {

// The catalogue row of the site a user names: by its settings key ("Ebay Germany") or its
// box's caption ("ebay.de"), in any letter case. The one place that knows which sites
// there are by name, for the command line and the keywords.
std::optional<std::size_t> SiteRowByName(std::string_view name);

} // namespace tilmora
