// SPDX-License-Identifier: GPL-3.0-or-later
// The observances of Badí' years as an iCalendar file (RFC 5545), for any
// calendar application to import.
//
// Every day is an all-day event; Ayyám-i-Há and the Fast are one event each
// over their days. An event's UID depends only on the Badí' year and the name
// of its day, never on the calendar or the program's version, so that a file
// imported again (another calendar, a later year range, a newer Orvadel)
// updates the events it already brought in instead of adding them twice.
// Naw-Rúz, the day of the Feast of Bahá too, is one event under the UID
// Naw-Rúz always had. Clients that ignore UIDs add every event again.
#pragma once

#include <string>
#include <string_view>

#include "calendar/badi_calendar.h"
#include "calendar/civil_date.h"
#include "calendar/day_start.h"
#include "calendar/observances.h"

namespace orvadel {

// One content line, without line break, folded as RFC 5545 3.1 asks: lines
// of at most 75 octets, each continuation beginning with a space, never
// splitting a UTF-8 sequence; every line ends in CRLF.
std::string FoldContentLine(std::string_view line);

// A TEXT value with its backslashes, semicolons, commas and line breaks escaped.
std::string EscapeText(std::string_view text);

// "183-declaration-of-the-bab@orvadel.org": the Badí' year and the name in
// lower-case ASCII (Naw-Rúz's alone, for the entry it shares with the Feast).
std::string EventUid(const Observance& day);

// The whole file for Badí' years `first` .. `last` (year 0 skipped).
// `exported` is the moment of the export, every event's DTSTAMP, so that a
// client can tell a later export from an earlier one. Throws
// std::out_of_range for a year the calendar does not cover.
std::string ICalendarFile(BadiYear first, BadiYear last, BadiCalendar calendar, Instant exported,
                          std::string_view version);

}  // namespace orvadel
