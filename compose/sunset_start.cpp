// SPDX-License-Identifier: GPL-3.0-or-later
#include "compose/sunset_start.h"

#include "compose/settings.h"
#include "places/coordinates.h"
#include "places/place.h"
#include "system/translation.h"

namespace orvadel {

// Turns the stored sunset settings into a SunsetStart and back, and settles which place's sunset
// ends the Badí' day. Loading takes the flag first, since it helps decide whether a damaged place
// is worth a warning, then accepts the two coordinates only as a pair. FindDayPlace takes that
// pair, or else asks the clock for the time zone's place, and DescribeDayPlace words the result.
// The writers only hand keys to the store; committing them is left to the caller.
std::optional<double> ParseDegrees(const QString& text, double limit) { return ParseDegreesNumber(text, limit); }

QString DegreesText(std::optional<double> degrees) { return degrees ? DegreesNumber(*degrees) : QString(); }

QStringList LoadSunsetFlag(SettingsStore& store, bool& enabled) {
    enabled = false;
    const auto value = store.Read(keys::DayStartsAtSunset);
    if (!value) return {};
    if (const auto flag = ParseFlag(*value)) {
        enabled = *flag;
        return {};
    }
    return {Translate("Settings", "setting \"%1\" in %2 is \"%3\", which is neither True, False nor a "
                                 "number; using False")
                .arg(keys::DayStartsAtSunset, store.Location(), SafeText(*value, 64))};
}

QStringList LoadSunsetStart(SettingsStore& store, SunsetStart& sunset, PlaceWarnings placeWarnings) {
    sunset = SunsetStart{};
    QStringList warnings = LoadSunsetFlag(store, sunset.enabled);
    // Only the lines about the place are held back by this; one about a damaged flag is in the
    // list already. A damaged flag has also left enabled false, so under WhenEnabled it silences
    // the place's lines too.
    const bool warn = sunset.enabled || placeWarnings == PlaceWarnings::Always;
    const auto latitude = store.Read(keys::Latitude).value_or(QString());
    const auto longitude = store.Read(keys::Longitude).value_or(QString());
    // Two blank coordinates are the ordinary case of no chosen place, not damage, so no warning is
    // due. One blank alone goes on to be parsed.
    if (latitude.trimmed().isEmpty() && longitude.trimmed().isEmpty()) return warnings;

    const auto north = ParseDegrees(latitude, 90.0);
    const auto east = ParseDegrees(longitude, 180.0);
    // With latitude "95" and longitude "10" only the second parses, and neither is kept: a sunset
    // needs both, and FindDayPlace turns to the time zone unless both are set.
    if (north && east) {
        sunset.latitude = north;
        sunset.longitude = east;
        // The name belongs to the coordinates: without them it names nothing.
        sunset.place = store.Read(keys::Place).value_or(QString()).trimmed();
        sunset.zone = store.Read(keys::TimeZone).value_or(QString()).trimmed();
        return warnings;
    }
    if (!warn) return warnings;
    const auto damaged = [&](const QString& key, const QString& value, const char* accepted) {
        warnings << Translate("Settings", "setting \"%1\" in %2 is \"%3\", which is %4; using the time zone's place")
                        .arg(key, store.Location(), value, Translate("Settings", accepted));
    };
    if (!north)
        damaged(keys::Latitude, latitude, QT_TRANSLATE_NOOP("Settings", "not a number of degrees from -90 to 90"));
    if (!east)
        damaged(keys::Longitude, longitude, QT_TRANSLATE_NOOP("Settings", "not a number of degrees from -180 to 180"));
    return warnings;
}

void WriteSunsetStart(SettingsStore& store, const SunsetStart& sunset) {
    store.Write(keys::DayStartsAtSunset, FlagText(sunset.enabled));
    store.Write(keys::Latitude, DegreesText(sunset.latitude));
    store.Write(keys::Longitude, DegreesText(sunset.longitude));
    store.Write(keys::Place, sunset.place);
    store.Write(keys::TimeZone, sunset.zone);
}

void WriteChosenPlace(SettingsStore& store, const QString& shown, double latitude, double longitude,
                      const QString& zone) {
    store.Write(keys::Place, shown);
    store.Write(keys::Latitude, DegreesText(latitude));
    store.Write(keys::Longitude, DegreesText(longitude));
    store.Write(keys::TimeZone, zone);
}

void WriteSunsetFlag(SettingsStore& store, bool enabled) {
    if (enabled || store.Read(keys::DayStartsAtSunset)) store.Write(keys::DayStartsAtSunset, FlagText(enabled));
}

DayPlace FindDayPlace(const SunsetStart& sunset, const Clock& clock, const QString& location, QStringList& warnings) {
    // The zone stays empty here, because the time zone's name need not fit coordinates taken from
    // the keys.
    if (sunset.latitude && sunset.longitude)
        return {astro::Place{*sunset.latitude, *sunset.longitude}, {}, sunset.place};
    const QString zone = clock.ZoneId();
    if (const auto place = clock.ZonePlace()) return {place, zone, {}};
    warnings << Translate("Settings", "the time zone \"%1\" has no place in tzdata's zone tables, so the Badí' day "
                               "begins at 18:00; set \"%2\" and \"%3\" in %4 to begin it at sunset")
                    .arg(zone, keys::Latitude, keys::Longitude, location);
    return {std::nullopt, zone, {}};
}

QString DescribeDayPlace(const DayPlace& where) {
    if (!where.place) return Translate("Settings", "no known place");
    const QString coordinates = Hemispheres(*where.place);
    // Both names are empty when the keys give coordinates without a "Place"; the coordinates then
    // stand alone.
    const QString name = where.name.isEmpty() ? where.zone : SafeText(where.name);
    return name.isEmpty() ? coordinates : name + QStringLiteral(", ") + coordinates;
}

// The returned function holds the clock by reference, so the clock must outlive it.
UtcOffsetAt OffsetsOf(const Clock& clock) {
    return [&clock](Instant moment) { return clock.UtcOffsetAt(moment); };
}

StandardOffsetAt StandardOffsetsOf(const Clock& clock) {
    return [&clock](Instant moment) { return clock.StandardOffsetAt(moment); };
}

}  // namespace orvadel
