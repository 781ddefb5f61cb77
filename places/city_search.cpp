// SPDX-License-Identifier: GPL-3.0-or-later
#include "places/city_search.h"

#include <algorithm>
#include <span>

#include "places/city_text.h"

namespace orvadel::places {
namespace {

std::u32string CodePoints(std::string_view utf8) {
    std::u32string points;
    points.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        const int length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t point = length == 1 ? c : c & (0x3F >> (length - 1));
        for (int k = 1; k < length && i + k < utf8.size(); ++k)
            point = point << 6 | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        points += point;
        i += length;
    }
    return points;
}

// Edit distance between `a` and `b`, a swap of two letters side by side
// counting as one edit ("Sinagpore"), or `bound` + 1 once it is known to exceed `bound`.
std::size_t EditDistance(const std::u32string& a, const std::u32string& b, std::size_t bound) {
    const std::size_t longer = std::max(a.size(), b.size()), shorter = std::min(a.size(), b.size());
    if (longer - shorter > bound) return bound + 1;
    std::vector<std::size_t> before(b.size() + 1), row(b.size() + 1), next(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        next[0] = i;
        std::size_t least = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            next[j] = std::min({row[j] + 1, next[j - 1] + 1, row[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                next[j] = std::min(next[j], before[j - 2] + 1);
            least = std::min(least, next[j]);
        }
        if (least > bound) return bound + 1;
        std::swap(before, row);
        std::swap(row, next);
    }
    return row[b.size()];
}

// How far a spelling may stray and still be offered: a letter in a short
// name, more in a long one, and none in the shortest, whose every neighbour
// is some other city. Among 200,000 names in a hundred languages, a looser
// bound offers strangers ("Xanadu" would find Xinyu).
std::size_t NearBound(std::size_t letters) { return letters < 4 ? 0 : letters < 9 ? 1 : letters < 13 ? 2 : 3; }

}  // namespace

std::vector<Hit> FindCities(const CityTable& table, std::string_view asked) {
    std::vector<Hit> hits;
    const std::vector<std::string> words = FoldedWords(asked);
    if (words.empty()) return hits;
    std::string whole;
    std::vector<std::string> inner;  // " word": a word that begins within a name
    for (const std::string& word : words) {
        whole += (whole.empty() ? "" : " ") + word;
        inner.push_back(" " + word);
    }
    const auto namesOf = [&](const CityEntry& city) {
        return std::span<const NameEntry>(table.names).subspan(city.firstName, city.nameCount);
    };
    for (const CityEntry& city : table.cities) {
        const NameEntry* exact = nullptr;
        const NameEntry* prefix = nullptr;
        for (const NameEntry& name : namesOf(city)) {
            if (name.folded == whole) {
                exact = &name;
                break;
            }
            if (prefix) continue;
            bool all = true;
            for (std::size_t i = 0; i < words.size() && all; ++i)
                all = name.folded.starts_with(words[i]) || name.folded.find(inner[i]) != std::string_view::npos;
            if (all) prefix = &name;
        }
        if (exact) hits.push_back({&city, Meeting::Exact, exact});
        else if (prefix) hits.push_back({&city, Meeting::Prefix, prefix});
    }
    if (!hits.empty()) return hits;

    const std::u32string target = CodePoints(whole);
    const std::size_t bound = NearBound(target.size());
    if (bound == 0) return hits;
    struct Near {
        std::size_t distance;
        Hit hit;
    };
    std::vector<Near> near;
    for (const CityEntry& city : table.cities) {
        std::size_t best = bound + 1;
        const NameEntry* bestName = nullptr;
        for (const NameEntry& name : namesOf(city)) {
            const std::size_t distance = EditDistance(target, CodePoints(name.folded), std::min(bound, best));
            if (distance < best) best = distance, bestName = &name;
        }
        if (bestName) near.push_back({best, {&city, Meeting::Near, bestName}});
    }
    std::stable_sort(near.begin(), near.end(), [](const Near& a, const Near& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.hit.city->population > b.hit.city->population;
    });
    for (std::size_t i = 0; i < near.size() && i < kMostNear; ++i) hits.push_back(near[i].hit);
    return hits;
}

}  // namespace orvadel::places
