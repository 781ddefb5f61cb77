// SPDX-License-Identifier: GPL-3.0-or-later
// The opt-in Badí' day that begins at sunset: its settings, and the place
// whose sunset counts.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "calendar/day_hours.h"
#include "calendar/day_start.h"
#include "astronomy/sunset.h"
#include "interfaces/clock.h"
#include "interfaces/settings_store.h"

namespace orvadel {

struct SunsetStart {
    bool enabled = false;
    std::optional<double> latitude;   // degrees, north positive; nullopt: the time zone's
    std::optional<double> longitude;  // degrees, east positive
    QString place;                    // the city chosen by name, as shown; empty: none
    QString zone;                     // the chosen place's time zone as stored; empty: not stored

    bool operator==(const SunsetStart&) const = default;
};

namespace keys {
inline const QString DayStartsAtSunset = QStringLiteral("Day Starts At Sunset");
inline const QString Latitude = QStringLiteral("Latitude");
inline const QString Longitude = QStringLiteral("Longitude");
inline const QString Place = QStringLiteral("Place");
// The chosen place's own clock, tzdata's name ("Asia/Kolkata").
inline const QString TimeZone = QStringLiteral("Time Zone");
}  // namespace keys

// A decimal number of degrees from −limit to limit ("51.5", "-0.1253"), or nullopt.
std::optional<double> ParseDegrees(const QString& text, double limit);
// The form the keys are stored in: empty for nullopt.
QString DegreesText(std::optional<double> degrees);

enum class PlaceWarnings {
    WhenEnabled,  // the stamp: a damaged place cannot spoil a stamp that does not use it
    Always,       // the preferences window shows the place either way
};

// Reads "Day Starts At Sunset" alone: a missing key is False, and so is a
// damaged one, which the returned line names.
QStringList LoadSunsetFlag(SettingsStore& store, bool& enabled);

// Fills `sunset` from the store; a missing key keeps its default. A damaged
// flag keeps False; a damaged or half-given place leaves both coordinates to
// the time zone. The returned lines say which, in the form of the other
// settings' lines.
QStringList LoadSunsetStart(SettingsStore& store, SunsetStart& sunset,
                            PlaceWarnings warnings = PlaceWarnings::WhenEnabled);

// Writes the four keys, to be committed with the other settings.
void WriteSunsetStart(SettingsStore& store, const SunsetStart& sunset);

// Writes "Place", "Latitude", "Longitude" and "Time Zone" for a place chosen
// in the window, to be committed with the other settings.
void WriteChosenPlace(SettingsStore& store, const QString& shown, double latitude, double longitude,
                      const QString& zone);

// Writes "Day Starts At Sunset" alone, for the window, which shows the flag
// but not the place: when it is on, or to turn off one that is stored. A
// store that never had the key is left without it, which reads as False.
void WriteSunsetFlag(SettingsStore& store, bool enabled);

// The place whose sunset ends the day, and how to name it, as the
// preferences window reads it from the keys it edits. A run of the program
// is reckoned at a Place instead (compose/run_place.h), which also knows the
// place's clock.
struct DayPlace {
    std::optional<astro::Place> place;  // nullopt: no place is known, the day ends at 18:00
    QString zone;                       // the time zone's name when the place is its city's
    QString name;                       // the stored "Place" when the keys' place is that city
};

// The keys' place when both are given, else the time zone's. With neither,
// `warnings` gets one line that says so and how to set the keys.
DayPlace FindDayPlace(const SunsetStart& sunset, const Clock& clock, const QString& location, QStringList& warnings);

// "Europe/London, 51.51° N 0.13° W", "51.51° N 0.13° W",
// "Mumbai, Maharashtra, India, 19.07° N 72.88° E" or "no known place".
QString DescribeDayPlace(const DayPlace& where);

// The clock's offset as the calendar asks for it.
UtcOffsetAt OffsetsOf(const Clock& clock);

// The clock's standard time as the calendar asks for it.
StandardOffsetAt StandardOffsetsOf(const Clock& clock);

}  // namespace orvadel
