// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/day_start.h"

namespace orvadel {

using std::chrono::days;
using std::chrono::hours;
using std::chrono::sys_days;

Instant LocalNoon(sys_days day, const UtcOffsetAt& offset) {
    const Instant clockNoon = Instant{day} + hours{12};  // noon as if the clocks kept UT
    // Twice: the offset at the first guess is right unless the clocks change
    // between the guess and noon itself.
    const Instant guess = clockNoon - offset(clockNoon);
    return clockNoon - offset(guess);
}

sys_days CivilDateAt(Instant moment, const UtcOffsetAt& offset) {
    return std::chrono::floor<days>(moment + offset(moment));
}

DayEnd BadiDayEnd(sys_days day, astro::Place place, const UtcOffsetAt& offset) {
    const Instant noon = LocalNoon(day, offset);
    if (const auto sunset = astro::SunsetAfterTransitJdUt(JdOfInstant(noon), place))
        return {InstantOfJd(*sunset), true};
    return {noon + hours{6}, false};
}

sys_days BadiDayLabel(Instant moment, astro::Place place, const UtcOffsetAt& offset) {
    const sys_days civil = CivilDateAt(moment, offset);
    // Only in the small hours can the evening before still be going on (a
    // sunset after midnight); asking always costs one sunset more.
    if (moment <= BadiDayEnd(civil - days{1}, place, offset).at) return civil - days{1};
    if (moment <= BadiDayEnd(civil, place, offset).at) return civil;
    return civil + days{1};
}

}  // namespace orvadel
