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
    QString shown;  // "Mumbai, Maharashtra, India"; for coordinates, as written in degrees
    astro::Place where{};
    QString zone;   // tzdata's canonical name of the clock its hours are read on
    PlaceSource source = PlaceSource::Chosen;

    bool operator==(const Place& other) const {
        return shown == other.shown && where.latitude == other.where.latitude &&
               where.longitude == other.where.longitude && zone == other.zone && source == other.source;
    }
};

}  // namespace orvadel
