// SPDX-License-Identifier: GPL-3.0-or-later
// Today at a glance: a few lines for a terminal, a status bar or a script.
#pragma once

#include <QByteArray>
#include <optional>

#include "calendar/badi_calendar.h"
#include "calendar/civil_date.h"
#include "calendar/day_start.h"
#include "listings/listing_place.h"

namespace orvadel {

// The Badí' day labelled `badiDay` (see DaysOfRun) in full with `civilDay`,
// the civil date of the moment, and after the sunset that began it (or the
// 18:00 that stood in for it), in those words; what the day is, if anything (a Holy Day
// with its hour of commemoration, a Feast, day N of Ayyám-i-Há, day N of the
// Fast with its sunrise and sunset at `place`, or 06:00 and 18:00 by the
// clock without one); and the next Holy Day or Feast with how many days
// away, or on its eve when it begins tonight (or began, by `moment`) and
// when it is commemorated, when the calendar still has it. `moment` is the
// instant the days are of (see RunDays); none for a date alone, its daytime.
// A place without `where` is the clock alone. Throws std::out_of_range when
// the calendar does not cover the day.
QByteArray TodayBlock(CivilDate badiDay, CivilDate civilDay, std::optional<Instant> moment, BadiCalendar calendar,
                      const ListingPlace& place);

}  // namespace orvadel
