// SPDX-License-Identifier: GPL-3.0-or-later
// Where a time zone lies, from tzdata's tables of zones (zone1970.tab, then
// zone.tab): the coordinates of the zone's principal city. And which zone
// the C library keeps local time by, named as tzdata names it.
#pragma once

#include <QByteArray>
#include <QString>
#include <filesystem>
#include <optional>

#include "astronomy/sunset.h"

namespace orvadel {

// The row of `zone` in the text of a zone table, its second column read as
// ±DDMM±DDDMM or ±DDMMSS±DDDMMSS. nullopt when the zone has no row, or its
// coordinates are not of that form or lie off the globe (minutes or seconds
// past 59, a latitude past 90°, a longitude past 180°).
std::optional<astro::Place> PlaceInZoneTable(const QString& table, const QString& zone);

// The zone of the row of a zone table whose principal city lies nearest to
// `where`, by the angle between them; nullopt for a table without rows.
std::optional<QString> NearestZoneInTable(const QString& table, astro::Place where);

// The same in `folder`/zone1970.tab, or zone.tab when that cannot be read:
// the clock a place stored without its zone most likely keeps.
std::optional<QString> NearestZoneCity(astro::Place where, const std::filesystem::path& folder);

// Looks in `folder`/zone1970.tab and then in `folder`/zone.tab: the newer
// table leaves out zones that since 1970 have kept the clocks of another
// (Atlantic/Reykjavik, Europe/Oslo). A name that tzdata keeps as a link to
// another zone (Europe/Kiev, US/Eastern, GB) and that no table lists is looked
// up as the zone it links to. nullopt when no table has the zone or none can
// be read.
std::optional<astro::Place> TzdataPlaceOf(const QString& zone, const std::filesystem::path& folder);

// The zone that `zone` names in the tzdata at `folder`: itself, or the end of
// the links that lead from it, by tzdata.zi's "L target link" lines or else
// by the folder's symbolic links.
QString CanonicalZone(const QString& zone, const std::filesystem::path& folder);

// The link of `link` in the text of tzdata.zi, or nullopt.
std::optional<QString> LinkTargetInTzdataZi(const QString& text, const QString& link);

// The zone the C library takes local time from for `tz`, the value of $TZ
// (nullptr: unset), as glibc reads it: unset, the file `localtime`; empty,
// UTC; otherwise, less a leading ':', a file (absolute, or under `folder`)
// and, when no zone file is there, a POSIX rule such as "GMT+8" or
// "EST5EDT", given back as it was written. A file is named by its path under
// `folder` ("Europe/London"), following symbolic links to get there; a copy
// of a zone outside it by the first line of `timezone` (/etc/timezone).
QString LocalZoneName(const char* tz, const std::filesystem::path& folder,
                      const std::filesystem::path& localtime = "/etc/localtime",
                      const std::filesystem::path& timezone = "/etc/timezone");

// A small file of tzdata's read whole, without waiting (a FIFO in its place
// gives nothing rather than holding the caller) and at most `limit` bytes;
// nullopt when it is not a regular file, is larger, or cannot be read.
std::optional<QByteArray> ReadTzdataFile(const std::filesystem::path& file, qsizetype limit);

// $TZDIR, or /usr/share/zoneinfo.
std::filesystem::path TzdataFolder();

}  // namespace orvadel
