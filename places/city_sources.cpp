// SPDX-License-Identifier: GPL-3.0-or-later
#include "places/city_sources.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include <cstdlib>
#include <map>

#include "places/city_cache.h"
#include "places/city_merge.h"
#include "places/geonames_cities.h"
#include "places/gweather_locations.h"
#include "places/message_catalogue.h"
#include "places/tzdata_cities.h"

namespace orvadel::places {
namespace {

// "SIZE.NANOSECONDS" of the file's last change, or "-" when it is missing.
std::string FileFingerprint(const std::string& path) {
    struct stat facts {};
    if (stat(path.c_str(), &facts) != 0) return "-";
    const long long nanoseconds = static_cast<long long>(facts.st_mtim.tv_sec) * 1000000000 + facts.st_mtim.tv_nsec;
    return std::to_string(facts.st_size) + "." + std::to_string(nanoseconds);
}

// The catalogues of a domain as one fingerprint: how many, and a hash of
// each one's path, size and time. A language added or updated changes it.
std::string CataloguesFingerprint(const std::string& localeDir, const std::string& domain) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    const std::vector<std::string> paths = CataloguePaths(localeDir, domain);
    for (const std::string& path : paths)
        for (const char c : path + "=" + FileFingerprint(path) + ";") hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ull;
    return std::to_string(paths.size()) + "." + std::to_string(hash);
}

}  // namespace

std::vector<std::string> SourceFingerprints(const CitySources& sources) {
    std::vector<std::string> fingerprints;
    // The reader itself: another build may read or merge the sources otherwise.
    Dl_info self{};
    if (dladdr(reinterpret_cast<void*>(&SourceFingerprints), &self) && self.dli_fname)
        fingerprints.push_back("reader=" + FileFingerprint(self.dli_fname));
    if (sources.geonames) {
        fingerprints.push_back("geonames=" + FileFingerprint(GeonamesLibraryPath()));
        fingerprints.push_back("geonames.mo=" + CataloguesFingerprint(sources.localeDir, "geonames"));
    }
    fingerprints.push_back("Locations.xml=" + FileFingerprint(sources.locationsXml));
    fingerprints.push_back("locations.mo=" +
                           CataloguesFingerprint(sources.localeDir, "libgweather-4.0-locations"));
    for (const char* table : {"/zone1970.tab", "/zone.tab", "/iso3166.tab"})
        fingerprints.push_back(std::string(table + 1) + "=" + FileFingerprint(sources.zoneinfoDir + table));
    // Paths are the user's: a tab or line end in one would end the header's field.
    for (std::string& fingerprint : fingerprints)
        for (char& c : fingerprint)
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    return fingerprints;
}

std::vector<City> ReadSources(const CitySources& sources, SourceCounts* counts) {
    std::vector<City> cities = sources.geonames ? ReadGeonamesCities(sources.localeDir) : std::vector<City>{};
    std::vector<City> gweather = ReadGweatherCities(sources.locationsXml, sources.localeDir);
    std::vector<City> tzdata = ReadTzdataCities(sources.zoneinfoDir);
    if (counts) *counts = {cities.size(), gweather.size(), tzdata.size(), 0};
    // Each country under one name, libgeonames' ("United States of America"
    // for GNOME's "United States"), so that the cities of one country read alike.
    std::map<std::string, std::string> countries;
    for (const City& city : cities)
        if (!city.countryCode.empty() && !city.country.empty()) countries.emplace(city.countryCode, city.country);
    for (std::vector<City>* more : {&gweather, &tzdata})
        for (City& city : *more)
            if (const auto found = countries.find(city.countryCode); found != countries.end()) city.country = found->second;
    MergeCities(cities, std::move(gweather));
    MergeCities(cities, std::move(tzdata));
    if (counts) counts->merged = cities.size();
    return cities;
}

LoadedCities LoadCities(const CitySources& sources, const std::string& cacheFolder) {
    const std::string header = CacheHeader(SourceFingerprints(sources));
    if (!cacheFolder.empty())
        if (auto cached = ReadCityCache(cacheFolder + "/" + kCacheName, header)) {
            // A run killed while it wrote may have left its file beside a
            // cache that another run made whole; a folder listing is cheap.
            RemoveCacheLeftovers(cacheFolder);
            return {std::move(*cached), true};
        }
    std::string text = CacheText(header, ReadSources(sources));
    if (!cacheFolder.empty()) WriteCityCache(cacheFolder, text);
    return {ParseCityCache(std::move(text), header).value_or(CityTable{}), false};
}

std::string DefaultCacheFolder() {
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache == '/') return std::string(cache) + "/orvadel";
    if (const char* home = std::getenv("HOME"); home && *home == '/') return std::string(home) + "/.cache/orvadel";
    return {};
}

}  // namespace orvadel::places
