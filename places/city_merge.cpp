// SPDX-License-Identifier: GPL-3.0-or-later
#include "places/city_merge.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace orvadel::places {
namespace {

// Cells of one degree: a city's neighbours within kSameCityKm lie in its
// cell's row and the rows beside it, a few cells either way.
using Cell = std::pair<int, int>;
// Folds a second list of cities into a first, with a grid of one-degree cells so that a newcomer
// is measured only against cities nearby. DistanceKm drops those too far off, Kinship grades how
// well the names agree, and MergeCities merges the newcomer into the best match or appends it. The
// grid holds indices into `cities`, so its entries must keep their places meanwhile.
Cell CellOf(const City& city) {
    return {static_cast<int>(std::floor(city.latitude)), static_cast<int>(std::floor(city.longitude))};
}

// 0 when a name of one is a name of the other, 1 when one begins the
// other word by word, 2 when neither.
int Kinship(const City& a, const City& b) {
    int best = 2;
    for (const CityName& x : a.names)
        for (const CityName& y : b.names) {
            if (x.folded == y.folded) return 0;
            const std::string& shorter = x.folded.size() < y.folded.size() ? x.folded : y.folded;
            const std::string& longer = x.folded.size() < y.folded.size() ? y.folded : x.folded;
            // The space keeps the match to whole words: "new york" begins "new york city", but
            // "york" does not begin "yorkshire".
            if (longer.compare(0, shorter.size(), shorter) == 0 && longer[shorter.size()] == ' ') best = 1;
        }
    return best;
}

}  // namespace

void MergeCities(std::vector<City>& cities, std::vector<City> more) {
    std::map<Cell, std::vector<std::size_t>> cells;
    for (std::size_t i = 0; i < cities.size(); ++i) cells[CellOf(cities[i])].push_back(i);
    for (City& city : more) {
        const Cell cell = CellOf(city);
        // The width of one degree of longitude, taken a degree nearer the pole, where cells are
        // narrower. At latitude 60 it is about 54 km, so one cell either way; at 80 about 17 km,
        // so two.
        const double rowKm = 111.2 * std::max(0.01, std::cos((std::fabs(city.latitude) + 1) * M_PI / 180));
        const int across = std::min(180, static_cast<int>(std::ceil(kSameCityKm / rowKm)));
        std::size_t best = cities.size();
        // Pairs compare by kinship first: a shared name 25 km away beats a mere beginning 2 km
        // away.
        std::pair<int, double> bestRank{2, kSameCityKm};
        for (int dLat = -1; dLat <= 1; ++dLat)
            for (int dLon = -across; dLon <= across; ++dLon) {
                int lon = cell.second + dLon;
                // Wraps across the 180th meridian: 180 becomes -180, and -181 becomes 179.
                lon = ((lon + 180) % 360 + 360) % 360 - 180;
                const auto found = cells.find({cell.first + dLat, lon});
                if (found == cells.end()) continue;
                for (const std::size_t i : found->second) {
                    const double km = DistanceKm(city, cities[i]);
                    if (km >= kSameCityKm) continue;
                    const std::pair<int, double> rank{Kinship(city, cities[i]), km};
                    if (rank.first < 2 && rank < bestRank) bestRank = rank, best = i;
                }
            }
        if (best == cities.size()) {
            // Entered in the grid too, so a later city of `more` can merge into this one.
            cells[cell].push_back(cities.size());
            cities.push_back(std::move(city));
            continue;
        }
        City& same = cities[best];
        for (CityName& name : city.names)
            if (std::none_of(same.names.cbegin(), same.names.cend(),
                             [&](const CityName& n) { return n.shown == name.shown; }))
                same.names.push_back(std::move(name));
        same.population = std::max(same.population, city.population);
        if (same.region.empty()) same.region = std::move(city.region);
        if (same.country.empty()) same.country = std::move(city.country);
    }
}

}  // namespace orvadel::places
