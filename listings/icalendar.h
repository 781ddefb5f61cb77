// SPDX-License-Identifier: GPL-3.0-or-later
// The observances of Badí' years as an iCalendar file (RFC 5545), for any
// calendar application to import, printed by the calendar file module.
//
// Every day is an all-day event; Ayyám-i-Há and the Fast are one event each
// over their days. An event's UID depends only on the Badí' year and the name
// of its day, never on the calendar or the program's version, so that a file
// imported again (another calendar, a later year range, a newer Orvadel)
// updates the events it already brought in instead of adding them twice.
// Naw-Rúz, the day of the Feast of Bahá too, is one event under the UID
// Naw-Rúz always had. Clients that ignore UIDs add every event again.
//
// A timed file keeps those UIDs for the same days, now running from the
// sunset before their first day to the sunset of their last, so that it moves
// the all-day events on a second import; the commemorations and the days of
// the Fast come as events of their own.
#pragma once

#include <QString>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "calendar/badi_calendar.h"
#include "calendar/civil_date.h"
#include "calendar/day_start.h"
#include "calendar/observances.h"
#include "interfaces/calendar_file_printer.h"
#include "interfaces/standard_output.h"
#include "listings/kinds_held.h"
#include "listings/listing_place.h"

namespace orvadel {

// "183-declaration-of-the-bab@orvadel.org": the Badí' year and the name in
// lower-case ASCII (Naw-Rúz's alone, for the entry it shares with the Feast).
std::string EventUid(const Observance& day);

// What a file holds beyond the all-day events.
struct ICalendarExtras {
    // The place whose sunsets and sunrises time the events; none: all-day events.
    std::optional<ListingPlace> timedAt;
    // A display alarm this long before each event begins; none: no alarms.
    // An all-day event stands for a Badí' day, which begins on the evening
    // before its date: its alarm counts back from that beginning, as a
    // moment of its own (a trigger relative to an all-day start would count
    // back from midnight, hours after the day began).
    std::optional<std::chrono::minutes> remind;
    // Where the days of all-day events begin, for their alarms and for the
    // words that say when they begin: the sunset of the eve there, or 18:00
    // on the eve by its clocks where it has no place or the Sun does not
    // set. None: `timedAt`.
    std::optional<ListingPlace> daysBeginAt;
    // The kinds of day the file holds; the reminders go with them.
    KindsHeld held = KindsHeld::All();
};

// Writes the file for Badí' years `first` .. `last` (year 0 skipped) to
// `out` as it is made, each part printed by `printer`, a block at a time, so
// that memory stays that of a year whatever the range. `exported` is the
// moment of the export, every event's DTSTAMP, so that a client can tell a
// later export from an earlier one. A timed file names the place's zone
// (TZID with its VTIMEZONE) when the printer knows it, else gives UTC
// times. Returns nullopt once the whole file is written and `out` finished,
// else why it broke off (the printer's problem or the output's; what was
// written stays, and a file cut short lacks its END:VCALENDAR). Throws
// before anything is written std::out_of_range for a year the calendar does
// not cover, and std::invalid_argument for reminders of all-day events with
// no clock for their days to begin by; std::bad_alloc when memory runs out.
std::optional<QString> WriteICalendarFile(BadiYear first, BadiYear last, BadiCalendar calendar, Instant exported,
                                          std::string_view version, const ICalendarExtras& extras,
                                          CalendarFilePrinter& printer, StandardOutput& out);

}  // namespace orvadel
