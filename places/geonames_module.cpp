// SPDX-License-Identifier: GPL-3.0-or-later
// orvadel-places.so: the cities of libgeonames, for the program to open when
// it has a name to look up.
//
// libgeonames keeps its 24,000 cities as one compressed GVariant, and reads
// every city through it for each query: some 150 ms, more than a lookup
// while typing may take. The first lookup therefore writes the cities, with
// their names already split into folded words, to a plain file in the user's
// cache folder; later lookups read that file and compare words, in a few
// milliseconds. The file is named after the library file it was made from,
// so that an upgraded library makes a new one.
#include <dlfcn.h>
#include <geonames.h>
#include <sys/stat.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "interfaces/places_module.h"

namespace {

struct City {
    std::vector<std::string> words;  // folded, with their ASCII spellings
    std::string name, region, country, zone;
    double latitude = 0, longitude = 0;
    unsigned long population = 0;
};

// GLib's strings may be null where a city lacks the field.
std::string OrEmpty(const char* text) { return text ? text : ""; }

// The words of `text` in GLib's folded form, as g_str_match_string compares them.
std::vector<std::string> FoldedWords(const char* text, bool withAscii) {
    std::vector<std::string> words;
    gchar** ascii = nullptr;
    gchar** tokens = g_str_tokenize_and_fold(text, nullptr, withAscii ? &ascii : nullptr);
    for (gchar** t = tokens; t && *t; ++t) words.emplace_back(*t);
    for (gchar** t = ascii; t && *t; ++t) words.emplace_back(*t);
    g_strfreev(tokens);
    g_strfreev(ascii);
    return words;
}

// Tabs and newlines end a field of the cache; no city's name has them.
std::string Field(std::string text) {
    for (char& c : text)
        if (c == '\t' || c == '\n') c = ' ';
    return text;
}

std::vector<City> ReadLibrary() {
    std::vector<City> cities;
    const int count = geonames_get_n_cities();
    for (int i = 0; i < count; ++i) {
        GeonamesCity* city = geonames_get_city(i);
        if (!city) continue;
        City c;
        c.name = OrEmpty(geonames_city_get_name(city));
        c.words = FoldedWords(c.name.c_str(), true);
        c.region = OrEmpty(geonames_city_get_state(city));
        c.country = OrEmpty(geonames_city_get_country(city));
        c.zone = OrEmpty(geonames_city_get_timezone(city));
        c.latitude = geonames_city_get_latitude(city);
        c.longitude = geonames_city_get_longitude(city);
        c.population = geonames_city_get_population(city);
        geonames_city_free(city);
        cities.push_back(std::move(c));
    }
    return cities;
}

// $XDG_CACHE_HOME/orvadel/cities-SIZE-MTIME-LANGUAGE.tsv for the library
// file that holds the cities, or empty when either cannot be named. The
// library may give the names in the user's language, so the language that
// gettext would choose is part of the name.
std::string CachePath() {
    Dl_info info{};
    struct stat library {};
    if (!dladdr(reinterpret_cast<void*>(&geonames_get_n_cities), &info) || !info.dli_fname ||
        stat(info.dli_fname, &library) != 0)
        return {};
    std::string folder;
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache == '/') folder = cache;
    else if (const char* home = std::getenv("HOME"); home && *home == '/') folder = std::string(home) + "/.cache";
    else return {};
    folder += "/orvadel";
    const char* languages = std::getenv("LANGUAGE");
    const char* messages = setlocale(LC_MESSAGES, nullptr);
    const std::string language = std::string(languages ? languages : "") + ":" + (messages ? messages : "");
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016zx", std::hash<std::string>{}(language));
    return folder + "/cities-" + std::to_string(library.st_size) + "-" + std::to_string(library.st_mtime) + "-" +
           hash + ".tsv";
}

// `line` cut at every `separator`.
std::vector<std::string> Split(const std::string& line, char separator) {
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    for (std::string::size_type end; (end = line.find(separator, start)) != std::string::npos; start = end + 1)
        parts.emplace_back(line, start, end - start);
    parts.emplace_back(line, start);
    return parts;
}

// The cache's cities, or nothing when it is missing or damaged.
std::vector<City> ReadCache(const std::string& path) {
    std::vector<City> cities;
    std::ifstream file(path);
    std::string line;
    while (std::getline(file, line)) {
        std::vector<std::string> fields = Split(line, '\t');
        if (fields.size() != 8 || fields[0].empty()) return {};
        City c;
        c.words = Split(fields[0], ' ');
        c.name = std::move(fields[1]), c.region = std::move(fields[2]), c.country = std::move(fields[3]);
        c.zone = std::move(fields[4]);
        char* end = nullptr;
        c.latitude = std::strtod(fields[5].c_str(), &end);
        c.longitude = std::strtod(fields[6].c_str(), &end);
        c.population = std::strtoul(fields[7].c_str(), &end, 10);
        cities.push_back(std::move(c));
    }
    return file.eof() ? cities : std::vector<City>{};
}

// Written whole under another name and then renamed: a reader sees the old
// file or the new one, never half of one.
void WriteCache(const std::string& path, const std::vector<City>& cities) {
    if (path.empty()) return;
    g_mkdir_with_parents(path.substr(0, path.rfind('/')).c_str(), 0700);
    const std::string partial = path + "." + std::to_string(getpid());
    {
        std::ofstream file(partial);
        file.precision(10);
        for (const City& c : cities) {
            std::string words;
            for (const std::string& word : c.words) words += (words.empty() ? "" : " ") + Field(word);
            file << words << '\t' << Field(c.name) << '\t' << Field(c.region) << '\t' << Field(c.country) << '\t'
                 << Field(c.zone) << '\t' << c.latitude << '\t' << c.longitude << '\t' << c.population << '\n';
        }
        if (!file.flush()) {
            std::remove(partial.c_str());
            return;
        }
    }
    if (std::rename(partial.c_str(), path.c_str()) != 0) std::remove(partial.c_str());
}

const std::vector<City>& Cities() {
    static const std::vector<City> cities = [] {
        const std::string path = CachePath();
        if (!path.empty()) {
            auto cached = ReadCache(path);
            if (!cached.empty()) return cached;
        }
        auto read = ReadLibrary();
        if (!read.empty()) WriteCache(path, read);
        return read;
    }();
    return cities;
}

// Every word asked begins one of the city's words, as g_str_match_string has it.
bool Matches(const std::vector<std::string>& asked, const City& city) {
    for (const std::string& word : asked) {
        bool found = false;
        for (const std::string& own : city.words)
            if (own.compare(0, word.size(), word) == 0) found = true;
        if (!found) return false;
    }
    return true;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int orvadel_find_places(const char* name,
                                                                          orvadel::FoundPlaceCallback each,
                                                                          void* context) noexcept {
    static_assert(std::is_same_v<decltype(&orvadel_find_places), orvadel::FindPlacesFunction>);
    try {
        // The cities are a resource inside the library: a library whose
        // resource is missing or damaged has none, which is not the same as no match.
        const std::vector<City>& cities = Cities();
        if (cities.empty()) return -1;
        const std::vector<std::string> asked = FoldedWords(name, false);
        if (asked.empty()) return 0;
        int found = 0;
        for (const City& c : cities) {
            if (!Matches(asked, c)) continue;
            each(context, c.name.c_str(), c.region.c_str(), c.country.c_str(), c.zone.c_str(), c.latitude,
                 c.longitude, c.population);
            ++found;
        }
        return found;
    } catch (const std::exception&) {
        return -1;  // out of memory
    }
}
