// SPDX-License-Identifier: GPL-3.0-or-later
// The cities as the lookups read them: the text of the cache in one block,
// and an index of views into it. Reading 26,000 cities with 200,000 names
// this way takes one allocation per table rather than one per name, which
// is most of the time a lookup with a warm cache takes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace orvadel::places {

// Views into CityTable::text; each ends with a NUL in it, so that .data()
// is a C string.
struct NameEntry {
    std::string_view shown;
    std::string_view folded;
};

struct CityEntry {
    std::string_view name, region, country, zone;
    double latitude = 0;
    double longitude = 0;
    std::uint64_t population = 0;
    std::uint32_t firstName = 0, nameCount = 0;  // in CityTable::names
};

struct CityTable {
    std::unique_ptr<std::string> text;  // held by pointer: the views stay valid when the table moves
    std::vector<CityEntry> cities;
    std::vector<NameEntry> names;
};

}  // namespace orvadel::places
