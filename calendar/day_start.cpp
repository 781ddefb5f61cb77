// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/day_start.h"

#include <algorithm>

namespace orvadel {

using std::chrono::days;
using std::chrono::hours;
using std::chrono::sys_days;

Instant InstantOfLocal(std::chrono::local_seconds clock, const UtcOffsetAt& offset) {
    const Instant asIfUt{clock.time_since_epoch()};
    // Twice: the offset at the first guess is right unless the clocks change
    // between the guess and the time itself. Near a change the two offsets
    // asked for are the one before it and the one after it.
    const std::chrono::seconds first = offset(asIfUt);
    const std::chrono::seconds second = offset(asIfUt - first);
    const Instant reading = asIfUt - second;
    if (reading + offset(reading) == asIfUt) return reading;
    // No instant shows `clock`: it lies in a gap, where the clocks went
    // forward, so the smaller offset is the one before the gap.
    return asIfUt - std::min(first, second);
}

Instant LocalNoon(sys_days day, const UtcOffsetAt& offset) {
    return InstantOfLocal(std::chrono::local_days{day.time_since_epoch()} + hours{12}, offset);
}

sys_days CivilDateAt(Instant moment, const UtcOffsetAt& offset) {
    return std::chrono::floor<days>(moment + offset(moment));
}

DayEnd BadiDayEnd(sys_days day, std::optional<astro::Place> place, const UtcOffsetAt& offset) {
    const Instant noon = LocalNoon(day, offset);
    if (!place) return {noon + hours{6}, false};
    if (const auto sunset = astro::SunsetAfterTransitJdUt(JdOfInstant(noon), *place))
        return {InstantOfJd(*sunset), true};
    return {noon + hours{6}, false};
}

sys_days BadiDayLabel(Instant moment, std::optional<astro::Place> place, const UtcOffsetAt& offset) {
    const sys_days civil = CivilDateAt(moment, offset);
    // Only in the small hours can the evening before still be going on (a
    // sunset after midnight); asking always costs one sunset more.
    if (moment <= BadiDayEnd(civil - days{1}, place, offset).at) return civil - days{1};
    if (moment <= BadiDayEnd(civil, place, offset).at) return civil;
    return civil + days{1};
}

}  // namespace orvadel
