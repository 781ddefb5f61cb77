// SPDX-License-Identifier: GPL-3.0-or-later
// GNOME's world locations (libgweather's Locations.xml): some 4,000 cities
// with their coordinates and zones, and their names in some 90 languages
// through the catalogue libgweather-4.0-locations. Read without GLib's XML
// parser: the file is a plain nesting of elements, and only the cities,
// their states and countries are taken from it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "places/city.h"

namespace orvadel::places {

// Largest Locations.xml read; Debian 12's is 1.7 MB.
inline constexpr std::size_t kLargestLocations = 16 << 20;

struct GweatherCity {
    City city;                   // named in English only, as the file writes it
    std::string translationKey;  // how the catalogue looks its name up: "CONTEXT\x04Name" or "Name"
};

// The cities of a Locations.xml document, or nothing when it is not one
// (unbalanced elements, unknown entities, nesting past any real file's).
// A city takes the zone of the nearest element that hints one: itself, its
// state, its country, or the country's only zone. Cities without a zone or
// with coordinates out of range are left out.
std::optional<std::vector<GweatherCity>> ParseLocations(std::string_view xml);

// The cities of the file at `xmlPath`, named also in every language of the
// catalogues under `localeDir`; empty when the file cannot be read.
std::vector<City> ReadGweatherCities(const std::string& xmlPath, const std::string& localeDir);

}  // namespace orvadel::places
