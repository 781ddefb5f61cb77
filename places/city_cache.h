// SPDX-License-Identifier: GPL-3.0-or-later
// The cities as read from every source, kept in one file of the user's
// cache folder: reading the sources takes a second, the file some
// milliseconds. The file is hostile input like any other: it is trusted only
// when it is a regular file of bounded size, its first line names this format
// and the very sources the cities would be read from now, its last line
// counts its cities and checksums all before it, and every city in it is
// well formed. Anything else is made anew.
//
// Its lines, fields separated by tabs:
//   orvadel-cities  FORMAT  SOURCE-FINGERPRINT...
//   NAME  REGION  COUNTRY  ZONE  LATITUDE  LONGITUDE  POPULATION  (SHOWN  FOLDED)...
//   end  CITIES  CHECKSUM
// Numbers are written and read without the locale (a comma-decimal locale
// must not cut 33.5731 to 33), in the shortest form that reads back exactly.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "places/city.h"
#include "places/city_table.h"

namespace orvadel::places {

// Debian 12's cities take some 6 MB; a file larger than this is no cache of ours.
inline constexpr std::size_t kLargestCache = 24 << 20;

inline constexpr char kCacheName[] = "cities.tsv";

// The first line of a cache of the sources so fingerprinted.
std::string CacheHeader(const std::vector<std::string>& fingerprints);

// `body` (the header and the cities' lines) with the trailer that seals it.
std::string SealCache(std::string body);

// The cache's text of `cities` under `header`. A city with a field that
// could not be read back (control characters, a malformed zone, numbers out
// of range) is left out.
std::string CacheText(const std::string& header, const std::vector<City>& cities);

// The table of a cache's text, or nothing when it is not whole and well
// formed with `header` as its first line.
std::optional<CityTable> ParseCityCache(std::string text, const std::string& header);

// ParseCityCache of the file at `path`; nothing also when it is missing, is
// not a regular file, or is larger than kLargestCache.
std::optional<CityTable> ReadCityCache(const std::string& path, const std::string& header);

// Removes what killed runs and older versions left in `folder`: the caches
// of older versions, one per language ("cities-SIZE-MTIME-LANGUAGE.tsv"),
// their partial files (".tsv.PID"), and the temporary files of runs no
// longer running ("cities.PID.tmp"). Never a folder, nor any other file.
void RemoveCacheLeftovers(const std::string& folder);

// `text` written as `folder`/kCacheName: written whole to a temporary file of
// that folder (made if missing) and renamed over it. What killed runs and
// older versions left in the folder is removed. Returns false, leaving no
// file behind, when it cannot be written.
bool WriteCityCache(const std::string& folder, const std::string& text);

}  // namespace orvadel::places
