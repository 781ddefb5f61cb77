// SPDX-License-Identifier: GPL-3.0-or-later
// Julian Days: the astronomers' running count of days and fractions of a day,
// each day beginning at noon, in which the equinox and sunset are worked out.
#pragma once

#include <chrono>

namespace orvadel::astro {

// Julian Day of the sys_days epoch, 1970-01-01 at 0h UT.
inline constexpr double kSysDaysEpochJd = 2440587.5;

// J2000.0, 2000-01-01 at 12h, from which Meeus counts his Julian centuries.
inline constexpr double kJ2000 = 2451545.0;

// Julian Day (UT) of 0h UT on `day`. Exact for any day of years 1..9999: the
// result (1721425.5 .. 5373483.5) is a multiple of 0.5 well inside a double's
// 53 bits.
constexpr double JulianDayAtMidnight(std::chrono::sys_days day) {
    return kSysDaysEpochJd + static_cast<double>(day.time_since_epoch().count());
}

// Day 0 began at noon of 1 January 4713 BC in the Julian calendar, which is
// 24 November 4714 BC (astronomical year -4713) in the proleptic Gregorian one.
static_assert(JulianDayAtMidnight(std::chrono::sys_days{std::chrono::year{-4713} / 11 / 24}) == -0.5);
static_assert(JulianDayAtMidnight(std::chrono::sys_days{std::chrono::year{2000} / 1 / 1}) + 0.5 == kJ2000);

}  // namespace orvadel::astro
