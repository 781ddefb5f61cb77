// SPDX-License-Identifier: GPL-3.0-or-later
// The 24,000 cities of libgeonames (those of 15,000 people or more), named
// also in each language of its catalogue "geonames", which translates a
// city by its GeoNames number rather than by its English name.
#pragma once

#include <string>
#include <vector>

#include "places/city.h"

namespace orvadel::places {

// The cities, with every translation under `localeDir`; empty when the
// library has none.
std::vector<City> ReadGeonamesCities(const std::string& localeDir);

// The file of the library the cities come from, which holds them as a
// resource; empty when it cannot be named.
std::string GeonamesLibraryPath();

}  // namespace orvadel::places
