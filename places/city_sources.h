// SPDX-License-Identifier: GPL-3.0-or-later
// Where the place module's cities come from, and the one list made of them:
// libgeonames first (the best coordinates, and populations), then GNOME's
// world locations, then tzdata's principal cities, each city once; kept in
// the user's cache folder between runs.
#pragma once

#include <string>
#include <vector>

#include "places/city.h"
#include "places/city_table.h"

namespace orvadel::places {

struct CitySources {
    bool geonames = true;  // the library's cities; off for tests that use files only
    std::string locationsXml = "/usr/share/libgweather-4/Locations.xml";
    std::string localeDir = "/usr/share/locale";
    std::string zoneinfoDir = "/usr/share/zoneinfo";
};

// Size and time of change of every file the cities would be read from, and
// of the file that reads them (this module, or a test program), so
// that a cache of other files is told apart.
std::vector<std::string> SourceFingerprints(const CitySources& sources);

struct SourceCounts {
    std::size_t geonames = 0, gweather = 0, tzdata = 0, merged = 0;
};

// The cities of every source, merged; `counts`, if given, says how many each gave.
std::vector<City> ReadSources(const CitySources& sources, SourceCounts* counts = nullptr);

struct LoadedCities {
    CityTable table;
    bool fromCache = false;
};

// The cities of the cache in `cacheFolder` when it is whole and of these
// sources; else read from the sources and written there for the next run.
// An empty `cacheFolder` reads the sources and keeps nothing. The table is
// made of the cache's text either way, so that what a run finds does not
// depend on whether the cache was warm.
LoadedCities LoadCities(const CitySources& sources, const std::string& cacheFolder);

// $XDG_CACHE_HOME/orvadel, or ~/.cache/orvadel; empty when neither is an absolute path.
std::string DefaultCacheFolder();

}  // namespace orvadel::places
