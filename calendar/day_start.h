// SPDX-License-Identifier: GPL-3.0-or-later
// Where the Badí' day begins: at sunset.
//
// A Badí' day runs from sunset to sunset. Its label is the civil date of its
// daylight: the day labelled D ends at the first sunset after local solar
// noon of D. Working in instants keeps this true where the sunset falls after
// local midnight (Reykjavík in late June sets at about 00:04 of the next
// civil date), and gives exactly one boundary per civil date, in order,
// across changes of the clocks. Where the Sun does not set or does not rise
// on a date the day ends at 18:00 local time instead, so the days on either
// side of a polar stretch are simply longer or shorter.
#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include "astronomy/sunset.h"

namespace orvadel {

using Instant = std::chrono::sys_seconds;

// How far the place's clocks run ahead of UT at an instant: the rules of its
// time zone, which the caller supplies (this code reads no files).
using UtcOffsetAt = std::function<std::chrono::seconds(Instant)>;

// The instant the clocks of `offset` show `clock`. A time that the clocks
// show twice is one of the two, the earlier west of Greenwich and the later
// east of it, as `date -d` reads them too; one that they skip is read with the
// offset before the change, and so lies as far after the gap as it was
// typed into it (00:30 in a gap from 00:00 to 01:00 is 01:30, the same
// civil date), as Python's zoneinfo takes it.
Instant InstantOfLocal(std::chrono::local_seconds clock, const UtcOffsetAt& offset);

// 12:00 by the clocks of `offset` on the civil date `day`. A change of the
// clocks that skips or repeats noon is unheard of; at worst the instant is an
// hour off, which only serves to find the day's transit.
Instant LocalNoon(std::chrono::sys_days day, const UtcOffsetAt& offset);

// The civil date that the clocks of `offset` show at `moment`.
std::chrono::sys_days CivilDateAt(Instant moment, const UtcOffsetAt& offset);

struct DayEnd {
    Instant at;
    bool bySunset;  // false: the Sun neither sets nor rises that day, so 18:00 local
};

// The end of the Badí' day labelled by the civil date `day` at `place`; with
// no place known, 18:00 local time every day.
DayEnd BadiDayEnd(std::chrono::sys_days day, std::optional<astro::Place> place, const UtcOffsetAt& offset);

// The label D of the Badí' day that holds `moment`: end(D − 1) < moment ≤ end(D).
std::chrono::sys_days BadiDayLabel(Instant moment, std::optional<astro::Place> place, const UtcOffsetAt& offset);

// A Julian Day (UT) as an instant, to the nearest second. Any instant of the
// years 1..9999 (±3e11 s) is exact in a long long.
constexpr Instant InstantOfJd(double jd) {
    const double seconds = (jd - astro::kSysDaysEpochJd) * 86400.0;
    return Instant{std::chrono::seconds{static_cast<long long>(seconds < 0 ? seconds - 0.5 : seconds + 0.5)}};
}
constexpr double JdOfInstant(Instant moment) {
    return astro::kSysDaysEpochJd + static_cast<double>(moment.time_since_epoch().count()) / 86400.0;
}

static_assert(InstantOfJd(astro::kJ2000) == std::chrono::sys_days{std::chrono::year{2000} / 1 / 1} + std::chrono::hours{12});
static_assert(JdOfInstant(std::chrono::sys_days{std::chrono::year{1970} / 1 / 1}) == astro::kSysDaysEpochJd);

}  // namespace orvadel
