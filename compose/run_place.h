// SPDX-License-Identifier: GPL-3.0-or-later
// The place a run is reckoned at when the command line names none: the one
// stored in the settings, or else the principal city of the time zone.
#pragma once

#include <QStringList>
#include <filesystem>
#include <optional>

#include "interfaces/clock.h"
#include "interfaces/settings_store.h"
#include "places/place.h"

namespace orvadel {

struct SettingsPlace {
    // nullopt: nothing usable is stored and the time zone has no city in
    // tzdata's tables (UTC, a POSIX rule); then the day begins at 18:00.
    std::optional<Place> place;
    // A stored value that does not parse or lies out of range, one line each
    // in the form of the other settings' lines, without saying what the run
    // does instead: the caller ends each line so. Set, the place is the
    // time zone's city, and a command that names the place it was asked
    // for (a timed calendar file) refuses.
    QStringList damaged;
};

// "Latitude", "Longitude", "Place" and "Time Zone". A place stored without
// its zone (before the key existed) keeps the clock's zone when that runs
// near the place's sun time, else the zone of the principal city nearest to
// it in the zone tables under `tzdata`. A "Place" with control or direction
// characters is shown with them replaced (SafeText).
SettingsPlace PlaceOfSettings(SettingsStore& store, const Clock& clock, const std::filesystem::path& tzdata);

// The clock a place stored without its zone (before the key existed) is
// read on: the clock's own zone when that runs near the place's sun time,
// else the zone of the principal city nearest to it in the zone tables under
// `tzdata`; nullopt when neither is a zone this system knows.
std::optional<QString> ZoneOfPlaceWithout(astro::Place where, const Clock& clock, const std::filesystem::path& tzdata);

// The principal city of the clock's time zone, or nullopt when tzdata's
// tables have none for it.
std::optional<Place> ZoneCityOf(const Clock& clock);

// The line for a run reckoned at the zone's city: whose city it is, and how
// to choose a place.
QString ZoneCityNotice(const Place& city);

// The line for a zone that has no city: the day begins at 18:00.
QString NoZoneCityNotice(const Clock& clock, const QString& location);

}  // namespace orvadel
