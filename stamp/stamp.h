// SPDX-License-Identifier: GPL-3.0-or-later
// Stamping today's date onto the clipboard.
#pragma once

#include <QStringList>
#include <optional>
#include <variant>

#include "calendar/civil_date.h"
#include "interfaces/host.h"
#include "places/place.h"
#include "compose/settings.h"

namespace orvadel {

// A time by the local clocks: --at.
struct LocalMoment {
    CivilDate date;
    int minuteOfDay;  // 0 .. 1439
};

// What the command line may change for one run; nothing of it is stored.
struct StampOptions {
    std::optional<CivilDate> date;   // instead of today
    std::optional<QString> pattern;  // instead of the stored pattern
    Selections selections = Selections::Clipboard;
    std::optional<BadiCalendar> calendar;  // instead of the stored calendar
    std::optional<Script> names;           // instead of the stored "Names"
    std::optional<Script> digits;          // instead of the stored "Digits"
    std::optional<LocalMoment> at;         // instead of now; the date is the one of this moment
    std::optional<bool> sunset;            // instead of the stored "Day Starts At Sunset"
    // The place of the run (--place, the stored place or the time zone's
    // city), when one is known: its sunset ends the day, and the run's clock
    // is already its own (see system/zone_clock.h). The cli makes it once.
    std::optional<Place> place;
    // What went wrong with the stored place, one line each, given when the
    // day is reckoned by its sunset.
    QStringList placeWarnings;
};

// The day a run is about: the label of the Badí' day and the civil date of
// the moment. With the day begun at sunset the two differ after sunset.
struct RunDays {
    CivilDate badi;
    CivilDate civil;
    // The instant they are of: now, or --at; none for --date, its daytime.
    std::optional<Instant> moment;
};

// --date is the daytime of its date. Without the sunset start and without
// --at, today is the clock's date; otherwise the moment (now or --at) is
// placed among the sunsets of `options.place` (without one the day begins at
// 18:00). The stamp and the listings take "today" from here alike, reading
// the clock once. Warnings about the flag and the place are added to
// `warnings`. Instead of the days, the line that names what lies
// outside the years 1 to 9999: the clock's date, or the day of --at.
std::variant<RunDays, QString> DaysOfRun(const Host& host, const StampOptions& options, QStringList& warnings);
// The same from the two parts of a host it reads: for a program that reckons
// today as the stamp does without ever placing it (the indicator).
std::variant<RunDays, QString> DaysOfRun(SettingsStore& store, const Clock& clock, const StampOptions& options,
                                         QStringList& warnings);

// The line for a clock that lies outside the years 1 to 9999.
QString ClockOutsideTheCalendar();

// Loads `settings` (each damaged value becomes a warning), applies `options`
// and composes the text of the stamp; nullopt, after a warning, when the day
// lies outside the calendar's years.
std::optional<QString> ComposeRunText(const Host& host, Settings& settings, const StampOptions& options);

// Loads `settings`, places the day's text on the clipboard and plays the
// feedback. Returns why the stamp failed, in the line also written to stderr,
// or nullopt: it fails when the clipboard could not be set or the day lies
// outside the calendar's years (then nothing is placed or played).
std::optional<QString> Stamp(const Host& host, Settings& settings, const StampOptions& options = {});

// Stamp as an exit status: 0, or 1 when it failed.
int StampToday(const Host& host, Settings& settings, const StampOptions& options = {});

}  // namespace orvadel
