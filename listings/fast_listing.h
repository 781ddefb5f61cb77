// SPDX-License-Identifier: GPL-3.0-or-later
// The nineteen days of the Fast at a place, with their hours.
#pragma once

#include <QByteArray>

#include "calendar/badi_arithmetic.h"
#include "calendar/badi_calendar.h"
#include "listings/listing_place.h"

namespace orvadel {

// A title naming the year, the calendar, the place and its clock; a line of
// column heads; then one line a day: civil date, weekday, Badí' date,
// sunrise, sunset and the length of the fast. A day whose Sun does not rise
// or set (or every day, with no place known) is kept from 06:00 to 18:00 by
// the clock, marked with an asterisk and explained in a closing line.
// Throws std::out_of_range for a year the calendar does not cover.
QByteArray FastListing(BadiYear year, BadiCalendar calendar, const ListingPlace& place);

}  // namespace orvadel
