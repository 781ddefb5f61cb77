// SPDX-License-Identifier: GPL-3.0-or-later
// A kept day's hours at a place in the words the listings write them, for
// the listings and for whatever else shows a day's hours (the month view).
#pragma once

#include <QString>
#include <optional>

#include "calendar/civil_date.h"
#include "calendar/observances.h"
#include "listings/listing_place.h"

namespace orvadel {

// "begins Fri 20:53": the sunset on the evening before the day labelled
// `day`, on the place's clock; " (no sunset)" added where 18:00 stands in.
QString DayBeginsText(CivilDate day, const ListingPlace& place);

// "begins Tue 06:44 (sunrise)": the Fast, whose first day is `first`, begins
// with the fasting at that day's sunrise, the hour --fast gives it;
// " (no sunrise)" where 06:00 stands in.
QString FastBeginsText(CivilDate first, const ListingPlace& place);

// "at 04:00 (03:00 standard time)", "about 22:53 Fri (2 h 00 min after
// sunset)": the clock time a Holy Day is commemorated at, with the weekday
// when it falls on another date than the day's, and the rule it comes
// from, naming 18:00 where that began the day. Empty for a day without an hour.
QString CommemorationText(const Observance& day, const ListingPlace& place);

// "begins tonight at 20:53", said on the eve of the day labelled `day`;
// "begins tonight at 18:00, the Sun not setting" where 18:00 stands in.
// "began at 20:53" once `now` has reached that minute: the eve keeps its
// label until midnight where the date turns then. Without `now`, the eve's
// daytime.
QString EveBeginningText(CivilDate day, const ListingPlace& place, std::optional<Instant> now);

}  // namespace orvadel
