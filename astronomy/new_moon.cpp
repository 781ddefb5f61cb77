// SPDX-License-Identifier: GPL-3.0-or-later
#include "astronomy/new_moon.h"

#include <cmath>
#include <numbers>

namespace orvadel::astro {
namespace {

constexpr double kDegree = std::numbers::pi / 180.0;
constexpr double kSynodicMonth = 29.530588861;  // days
constexpr double kFirstNewMoon = 2451550.09766;  // JDE of lunation 0

// Meeus, table of ch. 49 for the new moon: how strongly each combination of
// the Sun's anomaly M, the Moon's anomaly M', its argument of latitude F and
// its node Ω moves the true conjunction off the mean one. `eccentricity` is the
// power of E (the shrinking eccentricity of the Earth's orbit) that weighs the
// terms in M.
struct Term {
    double amplitude;  // days
    int m;             // multiples of M, M', F, Ω
    int mPrime;
    int f;
    int omega;
    int eccentricity;
};

constexpr Term kNewMoonTerms[] = {
    {-0.40720, 0, 1, 0, 0, 0}, {0.17241, 1, 0, 0, 0, 1},  {0.01608, 0, 2, 0, 0, 0},
    {0.01039, 0, 0, 2, 0, 0},  {0.00739, -1, 1, 0, 0, 1}, {-0.00514, 1, 1, 0, 0, 1},
    {0.00208, 2, 0, 0, 0, 2},  {-0.00111, 0, 1, -2, 0, 0}, {-0.00057, 0, 1, 2, 0, 0},
    {0.00056, 1, 2, 0, 0, 1},  {-0.00042, 0, 3, 0, 0, 0}, {0.00042, 1, 0, 2, 0, 1},
    {0.00038, 1, 0, -2, 0, 1}, {-0.00024, -1, 2, 0, 0, 1}, {-0.00017, 0, 0, 0, 1, 0},
    {-0.00007, 2, 1, 0, 0, 0}, {0.00004, 0, 2, -2, 0, 0}, {0.00004, 3, 0, 0, 0, 0},
    {0.00003, 1, 1, -2, 0, 0}, {0.00003, 0, 2, 2, 0, 0},  {-0.00003, 1, 1, 2, 0, 0},
    {0.00003, -1, 1, 2, 0, 0}, {-0.00002, -1, 1, -2, 0, 0}, {-0.00002, 1, 3, 0, 0, 0},
    {0.00002, 0, 4, 0, 0, 0},
};

// The planetary arguments A1..A14 shared by all phases: phase at k = 0 and
// rate per lunation, degrees; amplitude in days.
struct PlanetaryTerm {
    double phase;
    double rate;
    double amplitude;
};

constexpr PlanetaryTerm kPlanetaryTerms[] = {
    {299.77, 0.107408, 0.000325}, {251.88, 0.016321, 0.000165}, {251.83, 26.651886, 0.000164},
    {349.42, 36.412478, 0.000126}, {84.66, 18.206239, 0.000110}, {141.74, 53.303771, 0.000062},
    {207.14, 2.453732, 0.000060}, {154.84, 7.306860, 0.000056}, {34.52, 27.261239, 0.000047},
    {207.19, 0.121824, 0.000042}, {291.34, 1.844379, 0.000040}, {161.72, 24.198154, 0.000037},
    {239.56, 25.513099, 0.000035}, {331.55, 3.592518, 0.000023},
};

}  // namespace

double NewMoonJde(Lunation k) {
    const double kk = k;
    const double t = kk / 1236.85;  // Julian centuries from J2000.0
    const double t2 = t * t;
    const double t3 = t2 * t;
    const double t4 = t3 * t;
    const double mean = kFirstNewMoon + kSynodicMonth * kk + 0.00015437 * t2 - 0.000000150 * t3 +
                        0.00000000073 * t4;
    const double e = 1.0 - 0.002516 * t - 0.0000074 * t2;
    const double m = (2.5534 + 29.10535670 * kk - 0.0000014 * t2 - 0.00000011 * t3) * kDegree;
    const double mPrime =
        (201.5643 + 385.81693528 * kk + 0.0107582 * t2 + 0.00001238 * t3 - 0.000000058 * t4) * kDegree;
    const double f =
        (160.7108 + 390.67050284 * kk - 0.0016118 * t2 - 0.00000227 * t3 + 0.000000011 * t4) * kDegree;
    const double omega = (124.7746 - 1.56375588 * kk + 0.0020672 * t2 + 0.00000215 * t3) * kDegree;

    double correction = 0.0;
    for (const Term& term : kNewMoonTerms) {
        const double weight = term.eccentricity == 0 ? 1.0 : term.eccentricity == 1 ? e : e * e;
        correction += term.amplitude * weight *
                      std::sin(term.m * m + term.mPrime * mPrime + term.f * f + term.omega * omega);
    }
    // A1 alone has a term in T².
    double planetary = 0.0;
    bool first = true;
    for (const PlanetaryTerm& term : kPlanetaryTerms) {
        const double argument = term.phase + term.rate * kk - (first ? 0.009173 * t2 : 0.0);
        planetary += term.amplitude * std::sin(argument * kDegree);
        first = false;
    }
    return mean + correction + planetary;
}

Lunation LunationAtOrBefore(double jde) {
    // The mean lunation is within a day of the true one; step to the exact one.
    auto k = static_cast<Lunation>(std::floor((jde - kFirstNewMoon) / kSynodicMonth));
    while (NewMoonJde(k + 1) <= jde) ++k;
    while (NewMoonJde(k) > jde) --k;
    return k;
}

}  // namespace orvadel::astro
