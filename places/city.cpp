// SPDX-License-Identifier: GPL-3.0-or-later
#include "places/city.h"

#include <algorithm>
#include <cmath>

#include "places/city_text.h"

namespace orvadel::places {

// Builds a city's list of names without repeats and measures how far apart two cities lie, working
// on City values the caller owns.
void AddName(City& city, std::string_view text) {
    std::optional<std::string> shown = CleanText(text);
    if (!shown) return;
    // Compared as shown, not as folded, so two spellings that fold alike both stay.
    if (std::any_of(city.names.cbegin(), city.names.cend(), [&](const CityName& n) { return n.shown == *shown; }))
        return;
    std::string folded = Folded(*shown);
    if (folded.empty()) return;
    city.names.push_back(CityName{std::move(*shown), std::move(folded)});
}

double DistanceKm(const City& a, const City& b) {
    constexpr double kRadian = M_PI / 180, kEarthKm = 6371.0;
    const double dLat = (b.latitude - a.latitude) * kRadian, dLon = (b.longitude - a.longitude) * kRadian;
    const double h = std::sin(dLat / 2) * std::sin(dLat / 2) + std::cos(a.latitude * kRadian) *
                                                                 std::cos(b.latitude * kRadian) *
                                                                 std::sin(dLon / 2) * std::sin(dLon / 2);
    // Rounding can lift the root just above 1 for points on opposite sides of the globe, where
    // asin would give NaN.
    return 2 * kEarthKm * std::asin(std::min(1.0, std::sqrt(h)));
}

}  // namespace orvadel::places
