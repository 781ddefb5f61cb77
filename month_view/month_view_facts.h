// SPDX-License-Identifier: GPL-3.0-or-later
// What the month view reads from the settings and the clock: the calendar,
// the place whose hours it gives, and which day is today, as a run of the
// stamp reckons them.
#pragma once

#include <QStringList>
#include <filesystem>
#include <functional>
#include <optional>

#include "calendar/badi_calendar.h"
#include "calendar/civil_date.h"
#include "interfaces/clock.h"
#include "interfaces/settings_store.h"
#include "listings/listing_place.h"

namespace orvadel {

struct MonthViewFacts {
    BadiCalendar calendar = BadiCalendar::Fixed;
    std::optional<ListingPlace> place;  // nullopt: no place is known, the tool tips give no hours
    // The label of the Badí' day now, asked again when the view looks whether
    // the day has changed; nullopt while the clock lies outside the calendar.
    std::function<std::optional<CivilDate>()> today;
    QStringList warnings;  // damaged settings, one line each, for stderr
};

// The "Calendar" setting; the stored place, else the time zone's city, on
// its own clock (compose/run_place.h); and today as the stamp takes it,
// begun at the place's sunset when "Day Starts At Sunset" is on. `clock`
// must outlive what is returned.
MonthViewFacts ReadMonthViewFacts(SettingsStore& store, const Clock& clock, const std::filesystem::path& tzdata);

}  // namespace orvadel
