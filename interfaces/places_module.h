// SPDX-License-Identifier: GPL-3.0-or-later
// How the program meets its place module. The city data and its reader come
// with GLib and GIO, which no stamp should pay to load; they live in a module
// beside the program instead, opened only when a name is looked up.
#pragma once

namespace orvadel {

// The module's file name; it lies beside the program.
inline constexpr char kPlacesModuleName[] = "orvadel-places.so";

// The one function it exports, under this name: calls `each` once for every
// city that matches `name` (UTF-8), with `context` passed through, and
// returns how many it found, or -1 when the city data cannot be read.
inline constexpr char kFindPlacesSymbol[] = "orvadel_find_places";
extern "C" {
using FoundPlaceCallback = void (*)(void* context, const char* name, const char* region, const char* country,
                                    const char* zone, double latitude, double longitude,
                                    unsigned long population) noexcept;
using FindPlacesFunction = int (*)(const char* name, FoundPlaceCallback each, void* context) noexcept;
}

}  // namespace orvadel
