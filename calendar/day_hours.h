// SPDX-License-Identifier: GPL-3.0-or-later
// The hours of a kept day at a place: when it begins, when it is
// commemorated, and the sunrise and sunset that bound a day of the Fast.
// Instants throughout; the caller reads them on the local clocks of `offset`.
#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include "astronomy/sunset.h"
#include "calendar/day_start.h"
#include "calendar/observances.h"

namespace orvadel {

// How far the place's standard time runs ahead of UT at an instant, as its
// time zone says (the caller asks the zone; no rule of thumb serves: where
// the clocks go back for a month, as Morocco's do in Ramadan, the usual time
// is the standard one, and a zone's standard can change within a year).
using StandardOffsetAt = std::function<std::chrono::seconds(Instant)>;

// The sunset on the evening before the day labelled `day`, which begins it:
// 18:00 local where the Sun does not set then, or no place is known.
DayEnd DayBegins(std::chrono::sys_days day, std::optional<astro::Place> place, const UtcOffsetAt& offset);

// When `day` (a Holy Day) is commemorated: its hour read from the sunset
// that begins it (18:00 where that stands in for it), or from midnight of
// its first date by the standard time of that date's noon. nullopt for a
// day without an hour.
std::optional<Instant> CommemorationAt(const Observance& day, std::optional<astro::Place> place,
                                       const UtcOffsetAt& offset, const StandardOffsetAt& standard);

// The daylight of a day of the Fast.
struct FastingHours {
    Instant sunrise;
    Instant sunset;
    // The Sun does not rise that day (or no place is known): 06:00 by the
    // local clock stands in for the sunrise.
    bool sunriseByClock;
    // The Sun does not set that day (or no place is known): 18:00 by the
    // local clock, as the day's end has it too (BadiDayEnd).
    bool sunsetByClock;
};

// The sunrise and sunset of civil date `day` at `place`, around its transit;
// each that the Sun does not give is the clock's alone, so that a real sunset
// is the one the day ends at even on a day without a sunrise.
FastingHours FastingHoursOf(std::chrono::sys_days day, std::optional<astro::Place> place, const UtcOffsetAt& offset);

}  // namespace orvadel
