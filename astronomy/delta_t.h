// SPDX-License-Identifier: GPL-3.0-or-later
// ΔT = TT − UT, the difference between the uniform time of the ephemerides and
// the time kept by the Earth's rotation, by the polynomials of Espenak and
// Meeus. Only the stretches this program asks for (the Badí' years reckoned by
// the equinox, from 2015 on) are modelled; far ahead the last one is only a
// parabola, which is why the equinox calendar stops where it does.
#pragma once

namespace orvadel::astro {

// `decimalYear` as Espenak and Meeus use it: year + (month − 0.5) / 12.
// Seconds; valid from 1986 on.
constexpr double DeltaTSeconds(double decimalYear) {
    if (decimalYear < 2005.0) {
        const double t = decimalYear - 2000.0;
        return 63.86 + t * (0.3345 + t * (-0.060374 + t * (0.0017275 + t * (0.000651814 + t * 0.00002373599))));
    }
    if (decimalYear < 2050.0) {
        const double t = decimalYear - 2000.0;
        return 62.92 + t * (0.32217 + t * 0.005589);
    }
    const double u = (decimalYear - 1820.0) / 100.0;
    if (decimalYear < 2150.0) return -20.0 + 32.0 * u * u - 0.5628 * (2150.0 - decimalYear);
    return -20.0 + 32.0 * u * u;
}

}  // namespace orvadel::astro
