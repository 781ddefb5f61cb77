// SPDX-License-Identifier: GPL-3.0-or-later
// The full text of a stamp: prefix, Badí' date, optional Gregorian date, suffix.
#pragma once

#include <QString>

#include "calendar/badi_calendar.h"
#include "calendar/civil_date.h"
#include "calendar/date_script.h"
#include "interfaces/clock.h"
#include "compose/settings.h"

namespace orvadel {

// The Badí' date alone, for a pattern held as Qt text.
QString FormatBadiText(CivilDate date, const QString& pattern,
                       BadiCalendar calendar = BadiCalendar::Fixed, ScriptChoice script = {});

// A civil day as YYYY-MM-DD.
QString IsoDate(std::chrono::sys_days day);

// The calendar the date is written in: the one chosen, except that the equinox
// calendar gives way to the fixed one past its last day (the text is never left
// out). The stamp tells the user when that happens.
BadiCalendar CalendarFor(const Settings& settings, CivilDate today);

// Why `today` cannot be written in the equinox calendar, for that warning.
QString EquinoxFallbackWarning(CivilDate today);

// The locale's date forms come from `clock`; with names or digits of another
// script than Latin, the Gregorian part is in those digits, and its long form
// in the names' language. The prefix and the suffix are never touched. `today` is passed on its own so
// that the dialog and the stamp compose the same day they were given.
QString ComposeDateText(const Settings& settings, CivilDate today, const Clock& clock);
// With the day begun at sunset the two parts of a dual date may differ: the
// Badí' day that has begun and the civil date of the same moment.
QString ComposeDateText(const Settings& settings, CivilDate badiDay, CivilDate civilDay, const Clock& clock);

}  // namespace orvadel
