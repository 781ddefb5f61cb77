// SPDX-License-Identifier: GPL-3.0-or-later
// The instant of the March equinox (the Sun's apparent longitude reaching 0°),
// by the mean-equinox polynomial and the 24 periodic terms of Meeus,
// Astronomical Algorithms, ch. 27. Good to about a minute over 1000–3000.
#pragma once

namespace orvadel::astro {

// Julian Ephemeris Day (dynamical time) of the March equinox of `civilYear`;
// meant for 1000..3000.
double MarchEquinoxJde(int civilYear);

}  // namespace orvadel::astro
