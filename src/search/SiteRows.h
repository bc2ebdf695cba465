#pragma once

#include <cstddef>
#include <vector>

namespace tilmora {

// Catalogue rows of the sites to search.
using SiteRows = std::vector<std::size_t>;

} // namespace tilmora
