// SPDX-License-Identifier: GPL-3.0-or-later
#include "month_view/month_view_facts.h"

#include <memory>
#include <stdexcept>

#include "compose/compose.h"
#include "compose/settings.h"
#include "compose/sunset_start.h"
#include "listings/stored_place.h"

namespace orvadel {

MonthViewFacts ReadMonthViewFacts(SettingsStore& store, const Clock& clock, const std::filesystem::path& tzdata) {
    MonthViewFacts facts;
    Settings settings;
    facts.warnings << LoadSettings(store, settings);
    facts.calendar = settings.calendar;
    bool atSunset = false;
    facts.warnings << LoadSunsetFlag(store, atSunset);
    // The place's own clock, as a run at the place reads its date and hours.
    const StoredPlace stored = ReadStoredPlace(store, clock, tzdata);
    facts.warnings << stored.warnings;
    const std::shared_ptr<const Clock> own = stored.clock;
    const UtcOffsetAt offset = stored.listing.offset;
    const std::optional<astro::Place> where = stored.listing.where;
    if (stored.place) facts.place = stored.listing;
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
