// SPDX-License-Identifier: GPL-3.0-or-later
// A kept day's hours at a place in the words the listings write them, for
// the listings and for whatever else shows a day's hours (the month view).
#pragma once

#include <QString>

#include "calendar/civil_date.h"
#include "calendar/observances.h"
#include "listings/listing_place.h"

namespace orvadel {

// "begins Fri 20:53": the sunset on the evening before the day labelled
// `day`, on the place's clock; " (no sunset)" added where 18:00 stands in.
QString DayBeginsText(CivilDate day, const ListingPlace& place);

// "at 04:00 (03:00 standard time)", "about 22:53 Fri (2 h 00 min after
// sunset)": the clock time a Holy Day is commemorated at, with the weekday
// when it falls on another date than the day's, and the rule it comes
// from. Empty for a day without an hour.
QString CommemorationText(const Observance& day, const ListingPlace& place);

}  // namespace orvadel
