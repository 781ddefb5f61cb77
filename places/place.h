// SPDX-License-Identifier: GPL-3.0-or-later
// The place a run is reckoned at: where its sunsets and sunrises fall, and
// whose clock its hours are read on. Made once per run and handed to the
// stamp, every listing and the calendar file.
#pragma once

#include <QString>

#include "astronomy/sunset.h"

namespace orvadel {

enum class PlaceSource {
    Chosen,       // a city, chosen by name (--place, or stored from the window or --set-place)
    Coordinates,  // latitude and longitude given as numbers, for a town the data lack
    ZoneCity,     // none chosen: the principal city of the system's time zone
};

struct Place {
    QString shown;  // "Mumbai, Maharashtra, India"; empty for coordinates; the city's name for ZoneCity
    astro::Place where{};
    QString zone;   // tzdata's canonical name of the clock its hours are read on
    PlaceSource source = PlaceSource::Chosen;

    bool operator==(const Place& other) const {
        return shown == other.shown && where.latitude == other.where.latitude &&
               where.longitude == other.where.longitude && zone == other.zone && source == other.source;
    }
};

// Text from outside (a stored "Place", a name typed) as it may be shown on a
// terminal or in a file: every control character, line or paragraph
// separator and bidirectional formatting character becomes U+FFFD, so that
// it can neither split a line nor steer a terminal or the direction of the
// text around it; at most `longest` characters, then "…".
QString SafeText(const QString& text, qsizetype longest = 200);

// "19.07° N 72.88° E".
QString Hemispheres(astro::Place where);

// "Kolkata" for "Asia/Kolkata", "Buenos Aires" for "America/Argentina/Buenos_Aires".
QString ZoneCityName(const QString& zone);

// How a title names the place: "Mumbai, Maharashtra, India, 19.07° N 72.88° E",
// "1.29° N 103.85° E", or "Kolkata, the city of the time zone Asia/Kolkata,
// 22.53° N 88.37° E".
QString DescribePlace(const Place& place);

}  // namespace orvadel
