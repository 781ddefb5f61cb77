// SPDX-License-Identifier: GPL-3.0-or-later
// One Badí' month as a small grid, in the manner of cal(1).
#pragma once

#include <QByteArray>
#include <optional>

#include "calendar/badi_arithmetic.h"
#include "calendar/badi_calendar.h"
#include "calendar/civil_date.h"

namespace orvadel {

// A title naming the month, the year and the calendar; a row of weekday
// names from Saturday, on which the Badí' week begins; the days of the month
// in weeks, each as its Badí' day and its civil month and day; "*" after the
// Feast and "+" after a Holy Day, named below the grid. `highlighted`, if in
// the month, is shown in reverse video. Throws std::out_of_range for a month
// the calendar does not reach.
QByteArray MonthGrid(BadiYear year, BadiMonth month, BadiCalendar calendar,
                     std::optional<CivilDate> highlighted);

}  // namespace orvadel
