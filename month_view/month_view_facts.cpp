// SPDX-License-Identifier: GPL-3.0-or-later
#include "month_view/month_view_facts.h"

#include <memory>
#include <stdexcept>

#include "compose/compose.h"
#include "compose/run_place.h"
#include "compose/settings.h"
#include "compose/sunset_start.h"
#include "system/translation.h"
#include "system/zone_clock.h"

namespace orvadel {

MonthViewFacts ReadMonthViewFacts(SettingsStore& store, const Clock& clock, const std::filesystem::path& tzdata) {
    MonthViewFacts facts;
    Settings settings;
    facts.warnings << LoadSettings(store, settings);
    facts.calendar = settings.calendar;
    bool atSunset = false;
    facts.warnings << LoadSunsetFlag(store, atSunset);
    const SettingsPlace stored = PlaceOfSettings(store, clock, tzdata);
    for (const QString& line : stored.damaged)
        facts.warnings << line + Translate("Messages", "; using the time zone's place");

    // The place's own clock, as a run at the place reads its date and hours.
    std::shared_ptr<const Clock> own(std::shared_ptr<const Clock>{}, &clock);
    if (stored.place && stored.place->source != PlaceSource::ZoneCity && stored.place->zone != clock.ZoneId())
        own = std::make_shared<ZoneClock>(clock, stored.place->zone, stored.place->where);
    const UtcOffsetAt offset = [own](Instant moment) { return own->UtcOffsetAt(moment); };
    const StandardOffsetAt standard = [own](Instant moment) { return own->StandardOffsetAt(moment); };
    std::optional<astro::Place> where;
    if (stored.place) {
        where = stored.place->where;
        facts.place = ListingPlace{where, DescribePlace(*stored.place), own->ZoneId(), offset, standard};
    }
    facts.today = [own, offset, where, atSunset]() -> std::optional<CivilDate> {
        try {
            if (!atSunset) return own->Today();
            return CivilDate(BadiDayLabel(own->Now(), where, offset));
        } catch (const std::out_of_range&) {
            return std::nullopt;
        }
    };
    // Past the equinox calendar's last day the stamp writes the fixed one.
    if (const auto today = facts.today()) {
        facts.calendar = CalendarFor(settings, *today);
        if (facts.calendar != settings.calendar) facts.warnings << EquinoxFallbackWarning(*today);
    }
    return facts;
}

}  // namespace orvadel
