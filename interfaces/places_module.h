// SPDX-License-Identifier: GPL-3.0-or-later
// How the program meets its place module. The city data and its reader come
// with GLib and GIO, which no stamp should pay to load; they live in a module
// beside the program instead, opened only when a name is looked up.
#pragma once

namespace orvadel {

// The module's file name; it lies beside the program.
inline constexpr char kPlacesModuleName[] = "orvadel-places.so";

extern "C" {

// How a city's names met the name asked.
enum OrvadelPlaceMatch : int {
    ORVADEL_PLACE_EXACT = 0,   // one of its names is the name asked (letter case and accents aside)
    ORVADEL_PLACE_PREFIX = 1,  // each word asked begins a word of one of its names
    ORVADEL_PLACE_NEAR = 2,    // only spelt near it: offered when no city matched otherwise
};

// One city found. Every string is UTF-8 without control or direction
// characters, valid only during the call that hands it over.
struct OrvadelFoundPlace {
    const char* name;     // in English: "Munich"
    const char* region;   // "Bavaria"; may be empty
    const char* country;  // may be empty
    const char* zone;     // as the data write it: a link such as "Europe/Kiev" is left to the program
    double latitude;      // degrees, north positive
    double longitude;     // degrees, east positive
    unsigned long population;  // 0 where the data do not say
    int match;            // an OrvadelPlaceMatch
    const char* matched;  // the name that met the one asked, in its own script: "München", "تهران"
};

using FoundPlaceCallback = void (*)(void* context, const OrvadelFoundPlace* place) noexcept;

// The one function it exports, under this name: calls `each` once for every
// city that matches `name` (UTF-8) exactly or by its words' beginnings, in
// any language the data carry; when none does, for up to five cities spelt
// near it. `context` is passed through. Returns how many it found, or -1
// when the city data cannot be read. (The name carries the form of the
// callback: a module of another form is not found rather than misread.)
using FindPlacesFunction = int (*)(const char* name, FoundPlaceCallback each, void* context) noexcept;
}
inline constexpr char kFindPlacesSymbol[] = "orvadel_find_places_2";

}  // namespace orvadel
