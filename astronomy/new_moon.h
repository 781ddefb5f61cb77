// SPDX-License-Identifier: GPL-3.0-or-later
// The instant of a new moon (the conjunction of Sun and Moon in longitude), by
// the mean lunation and the periodic terms of Meeus, Astronomical Algorithms,
// ch. 49. Good to well under a minute over a few centuries around 2000.
#pragma once

namespace orvadel::astro {

// Lunations counted from the new moon of 6 January 2000 (k = 0), as Meeus
// numbers them; negative before it.
using Lunation = int;

// Julian Ephemeris Day (dynamical time) of new moon number `k`.
double NewMoonJde(Lunation k);

// The number of the last new moon at or before the Julian Ephemeris Day `jde`.
Lunation LunationAtOrBefore(double jde);

}  // namespace orvadel::astro
