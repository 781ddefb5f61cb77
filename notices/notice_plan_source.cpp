// SPDX-License-Identifier: GPL-3.0-or-later
#include "notices/notice_plan_source.h"

#include <stdexcept>

#include "compose/compose.h"
#include "compose/run_place.h"
#include "compose/settings.h"
#include "compose/sunset_start.h"
#include "listings/stored_place.h"

namespace orvadel {

NoticePlanRead ReadNoticePlan(SettingsStore& store, const Clock& clock, const std::filesystem::path& tzdata) {
    NoticePlanRead read;
    Settings settings;
    read.warnings << LoadSettings(store, settings);
    read.warnings << LoadNoticeSettings(store, read.plan.notices);
    const StoredPlace stored = ReadStoredPlace(store, clock, tzdata);
    read.warnings << stored.warnings;
    read.plan.place = stored.listing;
    if (!stored.place) read.warnings << NoZoneCityNotice(clock, store.Location());
    const std::shared_ptr<const Clock> own = stored.clock;
    read.plan.calendar = settings.calendar;
    try {
        // Past the equinox calendar's last day the listings give the fixed one.
        read.plan.calendar = CalendarFor(settings, own->Today());
    } catch (const std::out_of_range&) {
        // A clock outside the calendar: no day there has a notice either way.
    }
    return read;
}

}  // namespace orvadel
