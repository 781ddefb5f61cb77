// SPDX-License-Identifier: GPL-3.0-or-later
// ΔT = TT − UT, the difference between the uniform time of the ephemerides and
// the time kept by the Earth's rotation, by the polynomials of Espenak and
// Meeus (NASA's eclipse pages, 2006), each over the stretch of years it was
// fitted to. Before 1600 and after 2050 the figures are estimates, off by
// minutes far from the present; for a sunset that matters little (a minute
// of ΔT moves the Sun by 2.5″, a tenth of a second of its setting), and the
// equinox calendar, which does care, stops where the estimate fails it.
#pragma once

#include <cstddef>

#include "astronomy/julian_day.h"

namespace orvadel::astro {

namespace delta_t_detail {

// c[0] + c[1] t + c[2] t² + … by Horner's rule.
template <std::size_t kTerms>
constexpr double Polynomial(double t, const double (&c)[kTerms]) {
    double sum = 0.0;
    for (std::size_t i = kTerms; i-- > 0;) sum = sum * t + c[i];
    return sum;
}

// The long-term parabola of Morrison and Stephenson, in centuries from 1820.
constexpr double Parabola(double decimalYear) {
    const double u = (decimalYear - 1820.0) / 100.0;
    return -20.0 + 32.0 * u * u;
}

}  // namespace delta_t_detail

// `decimalYear` as Espenak and Meeus use it: year + (month − 0.5) / 12.
// Seconds; any year, the parabola beyond −500 .. 2150.
constexpr double DeltaTSeconds(double decimalYear) {
    using delta_t_detail::Polynomial;
    const double y = decimalYear;
    if (y < -500.0) return delta_t_detail::Parabola(y);
    if (y < 500.0)
        return Polynomial(y / 100.0, {10583.6, -1014.41, 33.78311, -5.952053, -0.1798452, 0.022174192,
                                      0.0090316521});
    if (y < 1600.0)
        return Polynomial((y - 1000.0) / 100.0, {1574.2, -556.01, 71.23472, 0.319781, -0.8503463,
                                                 -0.005050998, 0.0083572073});
    if (y < 1700.0) return Polynomial(y - 1600.0, {120.0, -0.9808, -0.01532, 1.0 / 7129.0});
    if (y < 1800.0) return Polynomial(y - 1700.0, {8.83, 0.1603, -0.0059285, 0.00013336, -1.0 / 1174000.0});
    if (y < 1860.0)
        return Polynomial(y - 1800.0, {13.72, -0.332447, 0.0068612, 0.0041116, -0.00037436, 0.0000121272,
                                       -0.0000001699, 0.000000000875});
    if (y < 1900.0)
        return Polynomial(y - 1860.0, {7.62, 0.5737, -0.251754, 0.01680668, -0.0004473624, 1.0 / 233174.0});
    if (y < 1920.0) return Polynomial(y - 1900.0, {-2.79, 1.494119, -0.0598939, 0.0061966, -0.000197});
    if (y < 1941.0) return Polynomial(y - 1920.0, {21.20, 0.84493, -0.076100, 0.0020936});
    if (y < 1961.0) return Polynomial(y - 1950.0, {29.07, 0.407, -1.0 / 233.0, 1.0 / 2547.0});
    if (y < 1986.0) return Polynomial(y - 1975.0, {45.45, 1.067, -1.0 / 260.0, -1.0 / 718.0});
    if (y < 2005.0)
        return Polynomial(y - 2000.0, {63.86, 0.3345, -0.060374, 0.0017275, 0.000651814, 0.00002373599});
    if (y < 2050.0) return Polynomial(y - 2000.0, {62.92, 0.32217, 0.005589});
    if (y < 2150.0) return delta_t_detail::Parabola(y) - 0.5628 * (2150.0 - y);
    return delta_t_detail::Parabola(y);
}

// ΔT in days at Julian Day `jd`, its year counted in Julian years from J2000:
// the one way the sunset and the new moon take it.
constexpr double DeltaTDaysAtJd(double jd) {
    return DeltaTSeconds(2000.0 + (jd - kJ2000) / 365.25) / 86400.0;
}

namespace delta_t_detail {

constexpr bool Near(double value, double expected, double tolerance) {
    return value - expected <= tolerance && expected - value <= tolerance;
}

// Neighbouring pieces meet within a second or two, where the fits join.
constexpr bool PiecesMeet() {
    for (const double boundary : {500.0, 1600.0, 1700.0, 1800.0, 1860.0, 1900.0, 1920.0, 1941.0, 1961.0,
                                  1986.0, 2005.0, 2050.0, 2150.0})
        if (!Near(DeltaTSeconds(boundary - 1e-9), DeltaTSeconds(boundary), 2.0)) return false;
    return true;
}
static_assert(PiecesMeet());

}  // namespace delta_t_detail

// Figures of the published table of ΔT, to the second or so the fits promise.
static_assert(delta_t_detail::Near(DeltaTSeconds(1000.0), 1574.2, 0.1));
static_assert(delta_t_detail::Near(DeltaTSeconds(1850.0), 7.1, 0.5));
static_assert(delta_t_detail::Near(DeltaTSeconds(1900.0), -2.8, 0.5));
static_assert(delta_t_detail::Near(DeltaTSeconds(1950.0), 29.1, 0.5));
static_assert(delta_t_detail::Near(DeltaTSeconds(2000.0), 63.8, 0.5));
static_assert(delta_t_detail::Near(DeltaTSeconds(3000.0), 4436.0, 1.0));

}  // namespace orvadel::astro
