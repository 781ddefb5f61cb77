// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/day_hours.h"

#include <algorithm>

namespace orvadel {

using std::chrono::days;
using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::sys_days;

// Berlin has +1 h in January and +2 h in July, giving +1 h; Sydney has +11 h and +10 h, giving +10
// h.
std::chrono::seconds StandardOffset(sys_days day, const UtcOffsetAt& offset) {
    const std::chrono::year year = std::chrono::year_month_day{day}.year();
    const Instant january = sys_days{year / std::chrono::January / 1} + hours{12};
    const Instant july = sys_days{year / std::chrono::July / 1} + hours{12};
    return std::min(offset(january), offset(july));
}

// Reuses the end of the previous day, so two neighbouring days share one boundary with no gap or
// overlap.
DayEnd DayBegins(sys_days day, std::optional<astro::Place> place, const UtcOffsetAt& offset) {
    return BadiDayEnd(day - days{1}, place, offset);
}

std::optional<Instant> CommemorationAt(const Observance& day, std::optional<astro::Place> place,
                                       const UtcOffsetAt& offset) {
    const minutes after{day.hour.minutes};
    switch (day.hour.from) {
        case CommemorationHour::From::None: return std::nullopt;
        case CommemorationHour::From::Sunset: return DayBegins(day.first.Days(), place, offset).at + after;
        case CommemorationHour::From::StandardMidnight:
            // The offset is subtracted to turn a local reading into UT: with 120 minutes and a
            // standard offset of +3:30, the result is 22:30 UT on the previous date.
            return Instant{day.first.Days()} + after - StandardOffset(day.first.Days(), offset);
    }
    return std::nullopt;
}

FastingHours FastingHoursOf(sys_days day, std::optional<astro::Place> place, const UtcOffsetAt& offset) {
    const Instant noon = LocalNoon(day, offset);
    if (place) {
        const auto sunrise = astro::SunriseBeforeTransitJdUt(JdOfInstant(noon), *place);
        const auto sunset = astro::SunsetAfterTransitJdUt(JdOfInstant(noon), *place);
        // Both events must exist; if either is missing, both hours come from the clock, so the
        // pair never mixes the two sources.
        if (sunrise && sunset) return {InstantOfJd(*sunrise), InstantOfJd(*sunset), false};
    }
    // Takes the same day count as a local date. Each hour is converted separately, so a clock
    // change between them is respected.
    const auto local = std::chrono::local_days{day.time_since_epoch()};
    return {InstantOfLocal(local + hours{6}, offset), InstantOfLocal(local + hours{18}, offset), true};
}

}  // namespace orvadel
