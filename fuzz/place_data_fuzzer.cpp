// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as the place module's data: a message catalogue, a
// Locations.xml, a zone table or the cache of cities. Reading never crashes,
// and whatever is taken from the bytes is clean text and coordinates in range.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "places/city_cache.h"
#include "places/city_text.h"
#include "places/gweather_locations.h"
#include "places/message_catalogue.h"
#include "places/tzdata_cities.h"

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

void CheckCity(std::string_view name, std::string_view region, std::string_view country, std::string_view zone,
               double latitude, double longitude) {
    Require(!name.empty() && orvadel::places::IsCleanText(name) && orvadel::places::IsCleanText(region) &&
            orvadel::places::IsCleanText(country) && orvadel::places::IsZoneName(zone));
    Require(std::isfinite(latitude) && std::isfinite(longitude) && std::fabs(latitude) <= 90 &&
            std::fabs(longitude) <= 180);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    orvadel::places::ReadCatalogue(bytes, [&](std::string_view key, std::string_view value) {
        Require(key.data() >= bytes.data() && key.data() + key.size() <= bytes.data() + bytes.size());
        Require(value.data() >= bytes.data() && value.data() + value.size() <= bytes.data() + bytes.size());
    });
    if (auto cities = orvadel::places::ParseLocations(bytes))
        for (const auto& c : *cities)
            CheckCity(c.city.name, c.city.region, c.city.country, c.city.zone, c.city.latitude, c.city.longitude);
    for (const auto& c : orvadel::places::ParseZoneTable(bytes, bytes))
        CheckCity(c.name, c.region, c.country, c.zone, c.latitude, c.longitude);
    // The cache as it is, and sealed, so that the lines behind a checksum are reached too.
    const std::string header = "orvadel-cities\t1";
    for (const std::string& text : {bytes, orvadel::places::SealCache(header + "\n" + bytes)})
        if (auto table = orvadel::places::ParseCityCache(text, header))
            for (const auto& c : table->cities) {
                CheckCity(c.name, c.region, c.country, c.zone, c.latitude, c.longitude);
                Require(c.firstName + c.nameCount <= table->names.size() && c.nameCount > 0);
                for (std::uint32_t i = c.firstName; i < c.firstName + c.nameCount; ++i)
                    Require(orvadel::places::IsCleanText(table->names[i].shown) &&
                            table->names[i].shown.data()[table->names[i].shown.size()] == '\0');
            }
    return 0;
}
