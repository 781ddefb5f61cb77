// SPDX-License-Identifier: GPL-3.0-or-later
// orvadel-places.so: the cities of libgeonames, for the program to open when
// it has a name to look up.
#include <geonames.h>

#include <type_traits>

#include "interfaces/places_module.h"

namespace {

// GLib's strings may be null where a city lacks the field.
const char* OrEmpty(const char* text) { return text ? text : ""; }

}  // namespace

extern "C" __attribute__((visibility("default"))) int orvadel_find_places(const char* name,
                                                                          orvadel::FoundPlaceCallback each,
                                                                          void* context) noexcept {
    static_assert(std::is_same_v<decltype(&orvadel_find_places), orvadel::FindPlacesFunction>);
    // The cities are a resource inside the library: a library whose resource
    // is missing or damaged has none, which is not the same as no match.
    const int cities = geonames_get_n_cities();
    if (cities <= 0) return -1;
    guint length = 0;
    GError* error = nullptr;
    gint* found = geonames_query_cities_sync(name, GEONAMES_QUERY_DEFAULT, &length, nullptr, &error);
    if (error) {
        g_error_free(error);
        g_free(found);
        return -1;
    }
    int reported = 0;
    for (guint i = 0; i < length; ++i) {
        if (found[i] < 0 || found[i] >= cities) continue;
        GeonamesCity* city = geonames_get_city(found[i]);
        if (!city) continue;
        each(context, OrEmpty(geonames_city_get_name(city)), OrEmpty(geonames_city_get_state(city)),
             OrEmpty(geonames_city_get_country(city)), OrEmpty(geonames_city_get_timezone(city)),
             geonames_city_get_latitude(city), geonames_city_get_longitude(city),
             geonames_city_get_population(city));
        geonames_city_free(city);
        ++reported;
    }
    g_free(found);
    return reported;
}
