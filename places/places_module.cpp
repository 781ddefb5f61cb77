// SPDX-License-Identifier: GPL-3.0-or-later
// orvadel-places.so: the cities of libgeonames, GNOME's world locations and
// tzdata, for the program to open when it has a name to look up. The first
// lookup of a process reads them from the user's cache (places/city_cache.h),
// or from the sources when that is missing, stale or damaged.
#include <type_traits>

#include "interfaces/places_module.h"
#include "places/city_search.h"
#include "places/city_sources.h"

namespace {

const orvadel::places::CityTable& Cities() {
    static const orvadel::places::CityTable table =
        orvadel::places::LoadCities(orvadel::places::CitySources{}, orvadel::places::DefaultCacheFolder()).table;
    return table;
}

int Kind(orvadel::places::Meeting meeting) {
    switch (meeting) {
    case orvadel::places::Meeting::Exact: return orvadel::ORVADEL_PLACE_EXACT;
    case orvadel::places::Meeting::Prefix: return orvadel::ORVADEL_PLACE_PREFIX;
    case orvadel::places::Meeting::Near: break;
    }
    return orvadel::ORVADEL_PLACE_NEAR;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int orvadel_find_places_2(const char* name,
                                                                            orvadel::FoundPlaceCallback each,
                                                                            void* context) noexcept {
    static_assert(std::is_same_v<decltype(&orvadel_find_places_2), orvadel::FindPlacesFunction>);
    try {
        // No city at all means the data could not be read, which is not
        // the same as no match.
        const orvadel::places::CityTable& table = Cities();
        if (table.cities.empty()) return -1;
        int found = 0;
        for (const orvadel::places::Hit& hit : orvadel::places::FindCities(table, name ? name : "")) {
            // The table's views end with NULs: their data() are C strings.
            const orvadel::places::CityEntry& c = *hit.city;
            const orvadel::OrvadelFoundPlace place{c.name.data(),    c.region.data(), c.country.data(),
                                                   c.zone.data(),    c.latitude,      c.longitude,
                                                   static_cast<unsigned long>(c.population), Kind(hit.meeting),
                                                   hit.name->shown.data()};
            each(context, &place);
            ++found;
        }
        return found;
    } catch (const std::exception&) {
        return -1;  // out of memory
    }
}
