// SPDX-License-Identifier: GPL-3.0-or-later
// tzdata's principal cities: each zone of zone1970.tab and zone.tab is
// named after a city ("Asia/Singapore"), whose coordinates it gives to the
// minute. Some capitals that other data lack are among them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "places/city.h"

namespace orvadel::places {

// Largest table read; Debian 12's are under 20 kB.
inline constexpr std::size_t kLargestZoneTable = 1 << 20;

// "+0117+10351" as degrees, or nothing when it is not ISO 6709 in the
// table's form (±DDMM[SS]±DDDMM[SS]) or lies out of range.
std::optional<std::pair<double, double>> ParseZoneCoordinates(std::string_view text);

// The cities of a zone table's text ("CC[,CC...]\tCOORDINATES\tZONE[\tcomment]"),
// their countries named through `countries` (iso3166.tab's text). Lines
// that are not of that form are passed over.
std::vector<City> ParseZoneTable(std::string_view table, std::string_view countries);

// The cities of zone1970.tab and zone.tab in `zoneinfoDir`, each zone once.
std::vector<City> ReadTzdataCities(const std::string& zoneinfoDir);

}  // namespace orvadel::places
