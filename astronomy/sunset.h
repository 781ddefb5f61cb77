// SPDX-License-Identifier: GPL-3.0-or-later
// Sunset from the Sun's low-precision position (Meeus, Astronomical
// Algorithms, ch. 25), with the hour angle of the Sun's centre at a given
// altitude. The position is good to about 0.01°, which keeps the computed
// sunset within a few seconds at middle latitudes.
#pragma once

#include <chrono>
#include <optional>

#include "astronomy/julian_day.h"

namespace orvadel::astro {

struct Place {
    double latitude;   // degrees, north positive
    double longitude;  // degrees, east positive
};

// Tehran, where the Badí' day that holds the equinox is reckoned.
inline constexpr Place kTehran{35.6892, 51.3890};

// Altitude of the Sun's centre at sunset: the mean refraction at the horizon
// alone. The semi-diameter is left out on purpose: the Badí' calendar counts
// the day from this moment, and the usual −0.8333° moves some years' Naw-Rúz.
inline constexpr double kSunsetAltitude = -0.5667;

// Julian Day (UT) of the sunset at `place` on the UT date `day`. Meant for
// places east of Greenwich and west of about 150° E, where the local
// afternoon falls on the same UT date, and outside the polar circles.
double SunsetJdUt(std::chrono::sys_days day, Place place, double altitudeDegrees = kSunsetAltitude);

// Altitude of the Sun's centre at the sunset of the almanacs: the upper limb on
// the horizon (semi-diameter 0.2666°) under the standard refraction (0.5667°),
// Meeus' h0 for the Sun. The local Badí' day begins here; no correction is made
// for the observer's height.
inline constexpr double kAlmanacSunsetAltitude = -0.8333;

// Julian Day (UT) of the first sunset after the Sun's transit of `place`'s
// meridian nearest to `nearJd` (UT), by Meeus' rising and setting (ch. 15)
// iterated on the Sun's position at each trial instant. Any place and date of
// the years 1..9999; nullopt when the Sun stays above or below that altitude
// all that day (polar day or night, from about 65.7° at the solstices).
std::optional<double> SunsetAfterTransitJdUt(double nearJd, Place place,
                                              double altitudeDegrees = kAlmanacSunsetAltitude);

// Its mirror: the last sunrise before that transit, the Sun's upper limb
// rising through the same altitude; nullopt on the same polar days.
std::optional<double> SunriseBeforeTransitJdUt(double nearJd, Place place,
                                               double altitudeDegrees = kAlmanacSunsetAltitude);

}  // namespace orvadel::astro
