// SPDX-License-Identifier: GPL-3.0-or-later
// Which cities a name asked meets, and how.
#pragma once

#include <string_view>
#include <vector>

#include "places/city_table.h"

namespace orvadel::places {

enum class Meeting { Exact, Prefix, Near };

struct Hit {
    const CityEntry* city;
    Meeting meeting;
    const NameEntry* name;  // the city's name that met the one asked
};

// Most near spellings offered when no name matches.
inline constexpr std::size_t kMostNear = 5;

// The cities one of whose names is `asked` (folded: letter case and accents
// aside), or begins with its words (each word asked begins a word of that
// name), in the order of the table. Only when none does, up to kMostNear
// cities whose names are spelt within a few letters of it, nearest first
// and then the more populous.
std::vector<Hit> FindCities(const CityTable& table, std::string_view asked);

}  // namespace orvadel::places
