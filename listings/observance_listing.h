// SPDX-License-Identifier: GPL-3.0-or-later
// The Holy Days and the Feasts of a Badí' year as lines for a terminal.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "calendar/badi_arithmetic.h"
#include "calendar/badi_calendar.h"
#include "listings/listing_place.h"
#include "listings/terminal_lines.h"

namespace orvadel {

// A first line naming the year and the calendar, then one line per Holy Day in
// date order: civil date (ISO), weekday, Badí' date, name and short notes.
// Days the program reckoned rather than took from the published list are
// marked provisional, in the first line when every one is.
// With a place whose Sun is known, the title names it and its clock, and each
// line says when the day begins (the sunset on the evening before, or 18:00
// where the Sun does not set) and at what clock time it is commemorated.
// On a terminal of `width` columns too narrow for the longest line, each
// day's notes go on an indented line of their own under it, and a line
// still too wide breaks between words (see FoldedLine); with no width, as
// for a pipe or a file, one line a day however long.
// Throws std::out_of_range for a year the calendar does not cover.
QByteArray HolyDayListing(BadiYear year, BadiCalendar calendar, const std::optional<ListingPlace>& place = {},
                          LineWidth width = std::nullopt);

// The same for the 19 Feasts, with Ayyám-i-Há and the Fast as one line each,
// naming their last day.
QByteArray FeastListing(BadiYear year, BadiCalendar calendar, const std::optional<ListingPlace>& place = {},
                        LineWidth width = std::nullopt);

// The first line of both: "Holy Days of 183 BE, fixed calendar", in the
// language of the messages; `what` is the English source text of context
// "Listings", marked where it is written.
QString ListingTitle(const char* what, BadiYear year, BadiCalendar calendar, bool provisional);

}  // namespace orvadel
