// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/SiteLines.h"

#include "search/SearchAddress.h"

#include <algorithm>

namespace tilmora {

namespace {

// Turns caption and address lines into sites and back, refusing each line that could not be stored
// or opened. ReadSiteLines checks the lines in order, caption before address, and passes on the
// captions accepted so far so that repeats are caught. A line that passes becomes a built-in site
// with its own address, or a new site of the user's. Only the first problem of a line is reported.
constexpr std::string_view kQueryPlace = "%s";
// Keeps a user's site apart from every built-in box name, which has no ':'.
constexpr std::string_view kUserBoxPrefix = "site:";

bool HasControlCharacter(std::string_view text) {
    return std::ranges::any_of(text, [](char c) {
        // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and pass for a control
        // character without this cast.
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
}

std::optional<SiteProblem> CaptionProblem(std::string_view caption, std::span<const std::string> earlier,
                                          ReservedCaptions reserved) {
    if (caption.empty()) {
        return SiteProblem::EmptyCaption;
    }
    if (caption.find_first_of("=[]") != std::string_view::npos) {
        return SiteProblem::CaptionHasMark;
    }
    // The empty caption has returned above, so there is a first character to read.
    if (caption.front() == ';') {
        return SiteProblem::CaptionComment;
    }
    if (HasControlCharacter(caption)) {
        return SiteProblem::ControlCharacter;
    }
    if (std::ranges::any_of(reserved,
                            [caption](std::string_view key) { return SameSiteKey(caption, key); })) {
        return SiteProblem::CaptionReserved;
    }
    if (std::ranges::any_of(earlier,
                            [caption](const std::string& each) { return SameSiteKey(each, caption); })) {
        return SiteProblem::CaptionTwice;
    }
    return std::nullopt;
}

std::optional<SiteProblem> AddressProblem(std::string_view address) {
    if (address.empty()) {
        return SiteProblem::NoAddress;
    }
    if (HasControlCharacter(address)) {
        return SiteProblem::ControlCharacter;
    }
    const bool http = address.size() >= 7 && SameSiteKey(address.substr(0, 7), "http://");
    const bool https = address.size() >= 8 && SameSiteKey(address.substr(0, 8), "https://");
    if (!http && !https) {
        return SiteProblem::NoHttpScheme;
    }
    if (AddressHost(address).empty()) {
        return SiteProblem::NoHost;
    }
    const std::size_t first = address.find(kQueryPlace);
    // No place at all is allowed. In "a%sb%s" the first is at 1, the second search starts at 3 and
    // finds 4, so the address is refused.
    if (first != std::string_view::npos &&
        address.find(kQueryPlace, first + kQueryPlace.size()) != std::string_view::npos) {
        return SiteProblem::TwoQueryPlaces;
    }
    return std::nullopt;
}

} // namespace

std::optional<SiteProblem> CheckSiteLine(const SiteLine& line, std::span<const std::string> earlier,
                                         ReservedCaptions reserved) {
    if (const auto problem = CaptionProblem(line.caption, earlier, reserved)) {
        return problem;
    }
    if (!line.hasEquals) {
        return SiteProblem::NoAddress;
    }
    return AddressProblem(line.address);
}

SearchSite SiteOfLine(const SiteLine& line) {
    if (const SearchSite* builtIn = FindBuiltInSite(line.caption)) {
        // Copied to keep the box name, key spellings and box size; the line's own spelling of the
        // caption is dropped.
        SearchSite site = *builtIn;
        site.address = line.address;
        return site;
    }
    // "My Shop" gets the box "site:My Shop" and serves as caption and both keys; the box size
    // stays at its defaults.
    return {std::string(kUserBoxPrefix) + line.caption, line.caption, line.caption, line.caption,
            line.address};
}

SiteLine LineOfSite(const SearchSite& site) {
    // Writes the key, not the caption, so that reading the line back finds the same built-in site.
    return {site.key, site.address};
}

SiteListRead ReadSiteLines(std::span<const SiteLine> lines, ReservedCaptions reserved) {
    SiteListRead read;
    std::vector<std::string> captions;
    for (const SiteLine& line : lines) {
        if (const auto problem = CheckSiteLine(line, captions, reserved)) {
            read.refused.push_back({line, *problem});
            continue;
        }
        // Only accepted captions are kept, so a refused line does not block a later one with the
        // same caption.
        captions.push_back(line.caption);
        read.sites.push_back(SiteOfLine(line));
    }
    return read;
}

} // namespace tilmora
