// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/KeywordTable.h"

#include <algorithm>

namespace tilmora {

namespace {

// Keeps the keywords and splits a query into a keyword's sites and the remaining text. Define goes
// through Forget, so no two entries share the same letters and Match has at most one hit. Case is
// folded for ASCII A to Z alone.
bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

bool SameLetters(std::string_view a, std::string_view b) {
    const auto lower = [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    };
    return std::ranges::equal(a, b, [&](char x, char y) { return lower(x) == lower(y); });
}

} // namespace

void KeywordTable::Define(std::string word, SiteKeys keys) {
    // Must come before the move below, while `word` still holds its text.
    Forget(word);
    keywords_.push_back({std::move(word), std::move(keys)});
}

void KeywordTable::Forget(std::string_view word) {
    std::erase_if(keywords_, [&](const Keyword& known) { return SameLetters(known.word, word); });
}

std::optional<KeywordSearch> KeywordTable::Match(std::string_view query) const {
    const std::size_t end = std::min(query.find_first_of(" \t"), query.size());
    const std::string_view word = query.substr(0, end);
    const auto found = std::ranges::find_if(
        keywords_, [&](const Keyword& keyword) { return SameLetters(keyword.word, word); });
    // A query that is empty or starts with a blank has an empty first word and matches nothing.
    if (word.empty() || found == keywords_.end()) {
        return std::nullopt;
    }
    std::size_t rest = end;
    while (rest < query.size() && IsBlank(query[rest])) {
        ++rest;
    }
    return KeywordSearch{found->keys, std::string(query.substr(rest))};
}

} // namespace tilmora
