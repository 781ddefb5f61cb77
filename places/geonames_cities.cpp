// SPDX-License-Identifier: GPL-3.0-or-later
#include "places/geonames_cities.h"

#include <dlfcn.h>
#include <geonames.h>
#include <gio/gio.h>

#include <cmath>
#include <unordered_map>

#include "places/city_text.h"
#include "places/message_catalogue.h"

// Reads the city records that libgeonames carries as a GVariant resource and gives each city its
// translated names. ReadResource passes every record through MakeCity, which drops those without a
// usable name, zone or position. ReadGeonamesCities then indexes the rest by number, so that a
// catalogue's key finds its city, and returns the cities without their numbers.
extern "C" GResource* geonames_get_resource(void);

namespace orvadel::places {
namespace {

constexpr char kResource[] = "/com/lomiri/geonames/cities.compiled";
// number, name, state code, state, country code, country, zone, population, latitude, longitude
constexpr char kResourceType[] = "a(sssssssudd)";

struct Numbered {
    std::string number;
    City city;
};

bool InRange(double latitude, double longitude) {
    return std::isfinite(latitude) && std::isfinite(longitude) && std::fabs(latitude) <= 90 &&
           std::fabs(longitude) <= 180;
}

// Name, zone and position decide whether a record is kept; a region, country or code that is
// missing or unclean only leaves its field empty.
std::optional<City> MakeCity(const char* name, const char* state, const char* country, const char* code, const char* zone,
                             std::uint64_t population, double latitude, double longitude) {
    City city;
    std::optional<std::string> shown = CleanText(name ? name : "");
    if (!shown || !zone || !IsZoneName(zone) || !InRange(latitude, longitude)) return std::nullopt;
    city.name = *shown;
    city.region = CleanText(state ? state : "").value_or("");
    city.country = CleanText(country ? country : "").value_or("");
    if (code && IsCleanText(code)) city.countryCode = code;
    city.zone = zone;
    city.population = population;
    city.latitude = latitude;
    city.longitude = longitude;
    AddName(city, city.name);
    if (city.names.empty()) return std::nullopt;
    return city;
}

// The library's resource read directly: it keeps each city's number, by
// which the catalogue translates it, and which the library's functions do
// not give. (They also translate through the process's own language.)
std::optional<std::vector<Numbered>> ReadResource() {
    GResource* resource = geonames_get_resource();
    if (!resource) return std::nullopt;
    GBytes* bytes = g_resource_lookup_data(resource, kResource, G_RESOURCE_LOOKUP_FLAGS_NONE, nullptr);
    if (!bytes) return std::nullopt;
    // FALSE makes GLib check the data's form as it is read, so that a malformed string comes out
    // empty. The variant keeps its own reference to the bytes, hence the unref that follows.
    GVariant* all = g_variant_new_from_bytes(G_VARIANT_TYPE(kResourceType), bytes, FALSE);
    g_bytes_unref(bytes);
    std::vector<Numbered> cities;
    const gsize count = g_variant_n_children(all);
    cities.reserve(count);
    for (gsize i = 0; i < count; ++i) {
        const gchar *number, *name, *stateCode, *state, *countryCode, *country, *zone;
        guint32 population;
        gdouble latitude, longitude;
        // "&s" lends pointers into the variant's data: they are not freed here, and whatever
        // outlives the unref after the loop must be a copy.
        g_variant_get_child(all, i, "(&s&s&s&s&s&s&sudd)", &number, &name, &stateCode, &state, &countryCode,
                            &country, &zone, &population, &latitude, &longitude);
        if (std::optional<City> city = MakeCity(name, state, country, countryCode, zone, population, latitude, longitude))
            cities.push_back(Numbered{number, std::move(*city)});
    }
    g_variant_unref(all);
    return cities;
}

}  // namespace

std::vector<City> ReadGeonamesCities(const std::string& localeDir) {
    std::optional<std::vector<Numbered>> numbered = ReadResource();
    if (!numbered) return {};
    // The keys are views of the strings in `numbered`, which must not grow or lose its numbers
    // while the map is in use. Of two records with one number, the first gets the translations.
    std::unordered_map<std::string_view, std::size_t> byNumber;
    for (std::size_t i = 0; i < numbered->size(); ++i) byNumber.emplace((*numbered)[i].number, i);
    ReadCatalogues(localeDir, "geonames", [&](std::string_view key, std::string_view translation) {
        if (const auto found = byNumber.find(key); found != byNumber.end())
            AddName((*numbered)[found->second].city, translation);
    });
    std::vector<City> cities;
    cities.reserve(numbered->size());
    for (Numbered& n : *numbered) cities.push_back(std::move(n.city));
    return cities;
}

// Asks the loader which file holds one of the library's functions; SourceFingerprints stamps that
// file, so a replaced library makes the cache stale.
std::string GeonamesLibraryPath() {
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(&geonames_get_n_cities), &info) || !info.dli_fname) return {};
    return info.dli_fname;
}

}  // namespace orvadel::places
