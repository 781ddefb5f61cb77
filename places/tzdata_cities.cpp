// SPDX-License-Identifier: GPL-3.0-or-later
#include "places/tzdata_cities.h"

#include <charconv>
#include <map>
#include <set>

#include "places/bounded_file.h"
#include "places/city_text.h"

namespace orvadel::places {
namespace {

// The parts are views into `text`, which must outlive them. Empty fields are kept, and empty text
// gives one empty part, so the first part exists for any input.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// ±DDMM or ±DDMMSS (±DDDMM or ±DDDMMSS for a longitude) as degrees.
std::optional<double> Degrees(std::string_view text, std::size_t degreeDigits) {
    // A latitude has 5 or 7 characters, a longitude 6 or 8. Settling the length first keeps the
    // sign test and the fixed-width reads below inside the text.
    if (text.size() != 1 + degreeDigits + 2 && text.size() != 1 + degreeDigits + 4) return std::nullopt;
    if (text[0] != '+' && text[0] != '-') return std::nullopt;
    int parts[3] = {0, 0, 0};
    // Without seconds the third width is 0: the loop skips it and the seconds stay 0.
    const std::size_t widths[3] = {degreeDigits, 2, text.size() == 1 + degreeDigits + 4 ? 2u : 0u};
    std::size_t at = 1;
    for (int i = 0; i < 3; ++i) {
        if (widths[i] == 0) continue;
        const char* first = text.data() + at;
        const auto [end, error] = std::from_chars(first, first + widths[i], parts[i]);
        // A number that stops short of its field's width, as "1x" does, is refused rather than
        // read as 1.
        if (error != std::errc{} || end != first + widths[i]) return std::nullopt;
        at += widths[i];
    }
    if (parts[1] >= 60 || parts[2] >= 60) return std::nullopt;
    const double degrees = parts[0] + parts[1] / 60.0 + parts[2] / 3600.0;
    // The sign is applied to the whole sum, not to the degrees: "-0007" has 0 degrees and would
    // otherwise lose its minus. It gives -7/60, about -0.1167.
    return text[0] == '-' ? -degrees : degrees;
}

}  // namespace

std::optional<std::pair<double, double>> ParseZoneCoordinates(std::string_view text) {
    // The search starts past the latitude's own sign. "+0117+10351" splits at index 5, giving 1 +
    // 17/60 = 1.2833 and 103 + 51/60 = 103.85.
    const std::size_t split = text.find_first_of("+-", 1);
    if (split == std::string_view::npos) return std::nullopt;
    const auto latitude = Degrees(text.substr(0, split), 2), longitude = Degrees(text.substr(split), 3);
    // Limits are tested on the sum, since "+9030" has valid minutes but means 90.5 degrees.
    if (!latitude || !longitude || *latitude < -90 || *latitude > 90 || *longitude < -180 || *longitude > 180)
        return std::nullopt;
    return std::pair{*latitude, *longitude};
}

std::vector<City> ParseZoneTable(std::string_view table, std::string_view countries) {
    // std::less<> lets the find below take a string_view without building a string.
    std::map<std::string, std::string, std::less<>> countryNames;
    for (const std::string_view line : Split(countries, '\n')) {
        if (line.empty() || line[0] == '#') continue;
        const std::vector<std::string_view> fields = Split(line, '\t');
        if (fields.size() >= 2 && fields[0].size() == 2)
            if (std::optional<std::string> name = CleanText(fields[1])) countryNames.emplace(fields[0], *name);
    }
    std::vector<City> cities;
    for (const std::string_view line : Split(table, '\n')) {
        if (line.empty() || line[0] == '#') continue;
        const std::vector<std::string_view> fields = Split(line, '\t');
        if (fields.size() < 3 || !IsZoneName(fields[2])) continue;
        const auto coordinates = ParseZoneCoordinates(fields[1]);
        const std::size_t slash = fields[2].rfind('/');
        // A zone name without a slash has no city part to take.
        if (!coordinates || slash == std::string_view::npos) continue;
        // Cut at the last slash: "America/Argentina/Buenos_Aires" becomes "Buenos Aires".
        std::string name(fields[2].substr(slash + 1));
        for (char& c : name)
            if (c == '_') c = ' ';
        City city;
        city.name = name;
        city.zone = std::string(fields[2]);
        city.latitude = coordinates->first;
        city.longitude = coordinates->second;
        // Only the first of several codes counts: "CH,DE,LI" gives "CH". With no comma, find
        // returns npos and substr keeps the whole field.
        const std::string_view code = fields[0].substr(0, fields[0].find(','));
        city.countryCode = std::string(code);
        if (const auto country = countryNames.find(code); country != countryNames.end())
            city.country = country->second;
        AddName(city, name);
        // A city for which AddName recorded no name is dropped.
        if (!city.names.empty()) cities.push_back(std::move(city));
    }
    return cities;
}

std::vector<City> ReadTzdataCities(const std::string& zoneinfoDir) {
    // Without a readable country table the cities are still returned, just without country names.
    const std::string countries = ReadBoundedFile(zoneinfoDir + "/iso3166.tab", kLargestZoneTable).value_or("");
    std::vector<City> cities;
    std::set<std::string> zones;
    // The order matters: for a zone in both tables the zone1970.tab entry is kept, and zone.tab
    // adds only zones not seen yet.
    for (const char* table : {"/zone1970.tab", "/zone.tab"}) {
        const std::optional<std::string> text = ReadBoundedFile(zoneinfoDir + table, kLargestZoneTable);
        if (!text) continue;
        for (City& city : ParseZoneTable(*text, countries))
            if (zones.insert(city.zone).second) cities.push_back(std::move(city));
    }
    return cities;
}

}  // namespace orvadel::places
