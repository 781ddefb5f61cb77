// SPDX-License-Identifier: GPL-3.0-or-later
// A city as the place module keeps it: the names it is known by in every
// language the data carry, each with the folded form that queries meet.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvadel::places {

struct CityName {
    std::string shown;   // "München", as the data write it (cleaned of control characters)
    std::string folded;  // "munchen": words of FoldedWords joined by single spaces
};

struct City {
    std::string name;     // the English name, shown with the city
    std::string region;   // may be empty
    std::string country;  // may be empty
    std::string countryCode;  // ISO 3166's two letters where the data give them; not kept in the cache
    std::string zone;     // as the data write it; a link ("Europe/Kiev") is left to the program
    double latitude = 0;
    double longitude = 0;
    std::uint64_t population = 0;  // 0 where the data do not say
    std::vector<CityName> names;   // the first is `name`'s own; no two alike
};

}  // namespace orvadel::places

namespace orvadel::places {

// Adds `text` to the city's names, cleaned (CleanText) and folded, unless
// it is no text, folds to nothing, or is written as one of them already.
void AddName(City& city, std::string_view text);

// Great-circle distance between two cities, in kilometres.
double DistanceKm(const City& a, const City& b);

}  // namespace orvadel::places
