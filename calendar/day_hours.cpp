// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/day_hours.h"

namespace orvadel {

using std::chrono::days;
using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::sys_days;

// Works out a kept day's instants from its civil label, building on BadiDayEnd. A day opens at the
// instant the day before it ends, so the label 23 May begins at the end of 22 May, and bySunset
// then speaks of that earlier evening.
DayEnd DayBegins(sys_days day, std::optional<astro::Place> place, const UtcOffsetAt& offset) {
    return BadiDayEnd(day - days{1}, place, offset);
}

std::optional<Instant> CommemorationAt(const Observance& day, std::optional<astro::Place> place,
                                       const UtcOffsetAt& offset, const StandardOffsetAt& standard) {
    const minutes after{day.hour.minutes};
    switch (day.hour.from) {
        case CommemorationHour::From::None: return std::nullopt;
        case CommemorationHour::From::Sunset: return DayBegins(day.first.Days(), place, offset).at + after;
        // Midnight plus the hour is a standard-time reading, and subtracting the offset makes it
        // UT: 180 minutes at an offset of +1 h gives 02:00 UT, which summer clocks show as 04:00.
        case CommemorationHour::From::StandardMidnight:
            // The date's standard time, as the zone gives it at its noon.
            return Instant{day.first.Days()} + after - standard(LocalNoon(day.first.Days(), offset));
    }
    return std::nullopt;
}

FastingHours FastingHoursOf(sys_days day, std::optional<astro::Place> place, const UtcOffsetAt& offset) {
    // The sunset is the day's end itself, so that the two never disagree.
    const DayEnd end = BadiDayEnd(day, place, offset);
    std::optional<double> sunrise;
    if (place) sunrise = astro::SunriseBeforeTransitJdUt(JdOfInstant(LocalNoon(day, offset)), *place);
    const Instant clockSunrise = InstantOfLocal(std::chrono::local_days{day.time_since_epoch()} + hours{6}, offset);
    return {sunrise ? InstantOfJd(*sunrise) : clockSunrise, end.at, !sunrise, !end.bySunset};
}

}  // namespace orvadel
