// SPDX-License-Identifier: GPL-3.0-or-later
#include "notices/notice_plan_source.h"

#include <memory>
#include <stdexcept>

#include "compose/compose.h"
#include "compose/run_place.h"
#include "compose/settings.h"
#include "compose/sunset_start.h"
#include "places/place.h"
#include "system/translation.h"
#include "system/zone_clock.h"

namespace orvadel {

NoticePlanRead ReadNoticePlan(SettingsStore& store, const Clock& clock, const std::filesystem::path& tzdata) {
    NoticePlanRead read;
    Settings settings;
    read.warnings << LoadSettings(store, settings);
    read.warnings << LoadNoticeSettings(store, read.plan.notices);
    const SettingsPlace stored = PlaceOfSettings(store, clock, tzdata);
    for (const QString& line : stored.damaged)
        read.warnings << line + Translate("Messages", "; using the time zone's place");

    // The place's own clock, as a listing at the place reads its hours.
    std::shared_ptr<const Clock> own(std::shared_ptr<const Clock>{}, &clock);
    if (stored.place && stored.place->source != PlaceSource::ZoneCity && stored.place->zone != clock.ZoneId())
        own = std::make_shared<ZoneClock>(clock, stored.place->zone, stored.place->where);
    const UtcOffsetAt offset = [own](Instant moment) { return own->UtcOffsetAt(moment); };
    const StandardOffsetAt standard = [own](Instant moment) { return own->StandardOffsetAt(moment); };
    if (stored.place) {
        read.plan.place = ListingPlace{stored.place->where, DescribePlace(*stored.place), own->ZoneId(), offset, standard};
    } else {
        read.plan.place = ListingPlace{std::nullopt, DescribeDayPlace({}), own->ZoneId(), offset, standard};
        read.warnings << NoZoneCityNotice(clock, store.Location());
    }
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
