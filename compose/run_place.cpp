// SPDX-License-Identifier: GPL-3.0-or-later
#include "compose/run_place.h"

#include <cmath>
#include <stdexcept>

#include "compose/sunset_start.h"
#include "places/coordinates.h"
#include "places/place_lookup.h"
#include "system/translation.h"
#include "system/tzdata_places.h"

namespace orvadel {
namespace {

// Within an hour and a half of the mean sun time at `where`: summer time,
// and a country's one zone over its breadth, are no further off.
bool RunsNearSunTime(const Clock& clock, astro::Place where) {
    // A clock that throws out_of_range counts as not near, so the caller goes on to the nearest
    // city instead of failing.
    try {
        const double clockHours = static_cast<double>(clock.UtcOffsetAt(clock.Now()).count()) / 3600.0;
        // The sun moves 15 degrees an hour. Longitude 30 means 2.0 hours, so an offset of 10800
        // seconds (3.0) is 1.0 off and passes, while 14400 (4.0) is 2.0 off and does not.
        return std::fabs(clockHours - where.longitude / 15.0) <= 1.5;
    } catch (const std::out_of_range&) {
        return false;
    }
}

}  // namespace

std::optional<Place> ZoneCityOf(const Clock& clock) {
    const auto where = clock.ZonePlace();
    if (!where) return std::nullopt;
    // Named as tzdata names it now: Asia/Calcutta's city is Kolkata.
    const QString zone = clock.ZoneId();
    // Only the shown name goes through CanonicalZone. The place keeps the zone id just as the
    // clock gave it.
    return Place{ZoneCityName(CanonicalZone(zone, TzdataFolder())), *where, zone, PlaceSource::ZoneCity};
}

std::optional<QString> ZoneOfPlaceWithout(astro::Place where, const Clock& clock, const std::filesystem::path& tzdata) {
    // Written before the zone was stored, on this computer: its own clock
    // when it runs near the place's sun time (a place of the user's own
    // country, mostly), else the clock of the nearest principal city.
    if (RunsNearSunTime(clock, where)) return clock.ZoneId();
    // A nearest city whose zone is not usable here does not end the search, but falls through to
    // the last resort below.
    if (const auto nearest = NearestZoneCity(where, tzdata))
        if (const auto usable = UsableZone(*nearest)) return usable;
    // The clock's own zone again, now accepted even far from the sun time, provided the system
    // knows it.
    return UsableZone(clock.ZoneId());
}

// Ends in one of three ways: no coordinates stored gives the zone's city without complaint,
// damaged values give the same city plus a line for each, and sound values give the stored place.
SettingsPlace PlaceOfSettings(SettingsStore& store, const Clock& clock, const std::filesystem::path& tzdata) {
    SettingsPlace result;
    const QString latitude = store.Read(keys::Latitude).value_or(QString());
    const QString longitude = store.Read(keys::Longitude).value_or(QString());
    const QString zone = store.Read(keys::TimeZone).value_or(QString()).trimmed();
    // Appending a line here also decides the result, since a list that is not empty sends the run
    // to the zone's city below.
    const auto damaged = [&](const QString& key, const QString& value, const QString& accepted) {
        result.damaged << Translate("Settings", "setting \"%1\" in %2 is \"%3\", which is %4")
                              .arg(key, store.Location(), SafeText(value, 64), accepted);
    };
    // Both blank means no place was chosen, so a stored name or zone is ignored too. One blank
    // alone does not stop here and is parsed like any other value.
    if (latitude.trimmed().isEmpty() && longitude.trimmed().isEmpty()) {
        result.place = ZoneCityOf(clock);
        return result;
    }
    // Both are parsed before either is reported, so one run tells the user about every bad value.
    const auto north = ParseDegreesNumber(latitude, 90.0);
    const auto east = ParseDegreesNumber(longitude, 180.0);
    if (!north)
        damaged(keys::Latitude, latitude, Translate("Settings", "not a number of degrees from -90 to 90"));
    if (!east)
        damaged(keys::Longitude, longitude, Translate("Settings", "not a number of degrees from -180 to 180"));
    std::optional<QString> usable;
    if (!zone.isEmpty()) {
        // A zone that is stored but unknown is reported as damage. It is not quietly replaced by a
        // guess from the coordinates.
        usable = UsableZone(zone);
        if (!usable) damaged(keys::TimeZone, zone, Translate("Settings", "not a time zone this system knows"));
    }
    // Has to come before the coordinates are dereferenced: an empty list proves that `north` and
    // `east` both hold a value.
    if (!result.damaged.isEmpty()) {
        result.place = ZoneCityOf(clock);
        return result;
    }
    const astro::Place where{*north, *east};
    // Reached without a zone only when the stored one is missing or blank.
    if (!usable) usable = ZoneOfPlaceWithout(where, clock, tzdata);
    if (!usable) {
        damaged(keys::TimeZone, zone, Translate("Settings", "empty, and no zone near the place is known"));
        result.place = ZoneCityOf(clock);
        return result;
    }
    const QString shown = SafeText(store.Read(keys::Place).value_or(QString()).trimmed());
    // The source is judged by the name after cleaning and trimming, so a blank "Place" counts as
    // bare coordinates.
    result.place = Place{shown, where, *usable, shown.isEmpty() ? PlaceSource::Coordinates : PlaceSource::Chosen};
    return result;
}

QString ZoneCityNotice(const Place& city) {
    return Translate("Settings", "no place is chosen, so the hours are those of %1, the city of the time zone %2; "
                                 "choose yours with \"orvadel --set-place NAME\" or in the preferences (orvadel /s)")
        .arg(city.shown, city.zone);
}

QString NoZoneCityNotice(const Clock& clock, const QString& location) {
    // The key names are filled in from the constants that PlaceOfSettings reads, so the advice
    // cannot drift from the code.
    return Translate("Settings", "the time zone \"%1\" has no place in tzdata's zone tables, so the Badí' day "
                                 "begins at 18:00; set \"%2\" and \"%3\" in %4 to begin it at sunset")
        .arg(SafeText(clock.ZoneId(), 64), keys::Latitude, keys::Longitude, location);
}

}  // namespace orvadel
