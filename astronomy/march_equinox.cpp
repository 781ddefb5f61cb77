// SPDX-License-Identifier: GPL-3.0-or-later
#include "astronomy/march_equinox.h"

#include <cmath>
#include <numbers>

#include "astronomy/julian_day.h"

namespace orvadel::astro {
namespace {

struct PeriodicTerm {
    double amplitude;  // in units of 0.00001 day
    double phase;      // degrees
    double rate;       // degrees per Julian century
};

// Meeus, table 27.C: the perturbations that move the real equinox off the mean one.
constexpr PeriodicTerm kTerms[] = {
    {485, 324.96, 1934.136},  {203, 337.23, 32964.467}, {199, 342.08, 20.186},
    {182, 27.85, 445267.112}, {156, 73.14, 45036.886},  {136, 171.52, 22518.443},
    {77, 222.54, 65928.934},  {74, 296.72, 3034.906},   {70, 243.58, 9037.513},
    {58, 119.81, 33718.147},  {52, 297.17, 150.678},    {50, 21.02, 2281.226},
    {45, 247.54, 29929.562},  {44, 325.15, 31555.956},  {29, 60.93, 4443.417},
    {18, 155.12, 67555.328},  {17, 288.79, 4562.452},   {16, 198.04, 62894.029},
    {14, 199.76, 31436.921},  {12, 95.39, 14577.848},   {12, 287.11, 31931.756},
    {12, 320.81, 34777.259},  {9, 227.73, 1222.114},    {8, 15.45, 16859.074},
};

constexpr double kDegree = std::numbers::pi / 180.0;

}  // namespace

double MarchEquinoxJde(int civilYear) {
    // Mean equinox, Meeus table 27.B (years 1000..3000), in millennia from 2000.
    const double y = (civilYear - 2000) / 1000.0;
    const double mean =
        2451623.80984 + y * (365242.37404 + y * (0.05169 + y * (-0.00411 + y * -0.00057)));

    const double t = (mean - kJ2000) / 36525.0;  // Julian centuries from J2000.0
    const double w = (35999.373 * t - 2.47) * kDegree;
    const double speed = 1.0 + 0.0334 * std::cos(w) + 0.0007 * std::cos(2.0 * w);
    double sum = 0.0;
    for (const PeriodicTerm& term : kTerms)
        sum += term.amplitude * std::cos((term.phase + term.rate * t) * kDegree);
    return mean + 0.00001 * sum / speed;
}

}  // namespace orvadel::astro
