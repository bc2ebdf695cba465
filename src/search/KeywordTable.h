// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "search/SiteKeys.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tilmora {

// A query that starts with a keyword: the keyword's sites and the rest of the query.
struct KeywordSearch {
    SiteKeys keys;
    std::string query;
};

// Short words typed before a query to pick its sites ("bs 10179"); empty unless the user
// defines some.
class KeywordTable {
public:
    struct Keyword {
        std::string word;
        SiteKeys keys;
    };

    // A later word of the same letters, in any case, takes the earlier one's place.
    void Define(std::string word, SiteKeys keys);
    // The word, in any case, is no keyword any more.
    void Forget(std::string_view word);
    // In the order they were defined.
    const std::vector<Keyword>& Keywords() const { return keywords_; }
    // The keyword's sites and the query after it and the blanks that follow it, when the
    // query's first word is a keyword; a query that is the keyword alone leaves the query empty.
    std::optional<KeywordSearch> Match(std::string_view query) const;

private:
    std::vector<Keyword> keywords_;
};

} // namespace tilmora
