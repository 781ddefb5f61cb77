// SPDX-License-Identifier: GPL-3.0-or-later
// Where a time zone lies, from tzdata's tables of zones (zone1970.tab, then
// zone.tab): the coordinates of the zone's principal city.
#pragma once

#include <QString>
#include <filesystem>
#include <optional>

#include "astronomy/sunset.h"

namespace orvadel {

// The row of `zone` in the text of a zone table, its second column read as
// ±DDMM±DDDMM or ±DDMMSS±DDDMMSS. nullopt when the zone has no row or the
// coordinates are not of that form.
std::optional<astro::Place> PlaceInZoneTable(const QString& table, const QString& zone);

// Looks in `folder`/zone1970.tab and then in `folder`/zone.tab: the newer
// table leaves out zones that since 1970 have kept the clocks of another
// (Atlantic/Reykjavik, Europe/Oslo). nullopt when neither table has the zone
// or neither can be read.
std::optional<astro::Place> TzdataPlaceOf(const QString& zone, const std::filesystem::path& folder);

// $TZDIR, or /usr/share/zoneinfo.
std::filesystem::path TzdataFolder();

}  // namespace orvadel
