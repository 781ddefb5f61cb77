// SPDX-License-Identifier: GPL-3.0-or-later
// The cities of several data sources as one list, each city once.
#pragma once

#include <vector>

#include "places/city.h"

namespace orvadel::places {

// Two sources' cities are one city when they lie closer than this and one
// of them has a name that is the other's, or begins it word by word
// ("Washington" and "Washington D.C.").
inline constexpr double kSameCityKm = 30;

// `cities` with every city of `more` either merged into the one it is
// (taking its names, and its population where larger; the coordinates,
// zone and names shown stay those of `cities`, the better source) or added.
void MergeCities(std::vector<City>& cities, std::vector<City> more);

}  // namespace orvadel::places
