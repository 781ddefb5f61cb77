// SPDX-License-Identifier: GPL-3.0-or-later
// Today at a glance: a few lines for a terminal, a status bar or a script.
#pragma once

#include <QByteArray>
#include <optional>

#include "calendar/badi_calendar.h"
#include "calendar/civil_date.h"
#include "listings/listing_place.h"

namespace orvadel {

// The Badí' day labelled `badiDay` (see DaysOfRun) in full with `civilDay`,
// the civil date of the moment; what the day is, if anything (a Holy Day, a
// Feast, day N of Ayyám-i-Há, day N of the Fast with its sunrise and sunset
// at `place`, or 06:00 and 18:00 by the clock without one); and the next
// Holy Day or Feast with how many days away, when the calendar still has it.
// Throws std::out_of_range when the calendar does not cover the day.
QByteArray TodayBlock(CivilDate badiDay, CivilDate civilDay, BadiCalendar calendar,
                      const std::optional<ListingPlace>& place);

}  // namespace orvadel
