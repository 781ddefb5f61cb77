// SPDX-License-Identifier: GPL-3.0-or-later
#include "astronomy/sunset.h"

#include <cmath>
#include <numbers>

#include "astronomy/delta_t.h"

namespace orvadel::astro {
namespace {

constexpr double kDegree = std::numbers::pi / 180.0;
constexpr double kSiderealDegreesPerDay = 360.98564736629;

double Normalised(double degrees) {  // into [0, 360)
    const double r = std::fmod(degrees, 360.0);
    return r < 0.0 ? r + 360.0 : r;
}

double Signed(double degrees) {  // into [-180, 180)
    return Normalised(degrees + 180.0) - 180.0;
}

struct Equatorial {
    double rightAscension;  // degrees
    double declination;     // degrees
    double nutationRa;      // nutation in longitude times cos ε, degrees: mean to apparent sidereal time
};

// Apparent place of the Sun at Julian Ephemeris Day `jde` (Meeus ch. 25, low precision).
Equatorial SunAt(double jde) {
    const double t = (jde - kJ2000) / 36525.0;
    const double meanLongitude = 280.46646 + t * (36000.76983 + t * 0.0003032);
    const double anomaly = (357.52911 + t * (35999.05029 - t * 0.0001537)) * kDegree;
    const double centre = (1.914602 - t * (0.004817 + t * 0.000014)) * std::sin(anomaly) +
                          (0.019993 - t * 0.000101) * std::sin(2.0 * anomaly) +
                          0.000289 * std::sin(3.0 * anomaly);
    const double node = (125.04 - 1934.136 * t) * kDegree;
    // Aberration and the main term of nutation in longitude.
    const double nutation = -0.00478 * std::sin(node);
    const double longitude = (meanLongitude + centre - 0.00569 + nutation) * kDegree;
    const double meanObliquity =
        23.0 + (26.0 + (21.448 - t * (46.8150 + t * (0.00059 - t * 0.001813))) / 60.0) / 60.0;
    const double obliquity = (meanObliquity + 0.00256 * std::cos(node)) * kDegree;
    return {Normalised(std::atan2(std::cos(obliquity) * std::sin(longitude), std::cos(longitude)) / kDegree),
            std::asin(std::sin(obliquity) * std::sin(longitude)) / kDegree,
            nutation * std::cos(obliquity)};
}

// Greenwich mean sidereal time at Julian Day `jd` (UT), Meeus (12.4), degrees.
double SiderealTime(double jd) {
    const double t = (jd - kJ2000) / 36525.0;
    return Normalised(280.46061837 + kSiderealDegreesPerDay * (jd - kJ2000) +
                      t * t * (0.000387933 - t / 38710000.0));
}

// Hour angle of the Sun (degrees, westward from the meridian) at `jd` (UT).
double HourAngle(double jd, double longitude, const Equatorial& sun) {
    return SiderealTime(jd) + sun.nutationRa + longitude - sun.rightAscension;
}

// Cosine of the hour angle at which the Sun's centre stands at `altitude`;
// outside [-1, 1] when it never does that day.
double SetHourAngleCosine(double latitudeDegrees, double declinationDegrees, double altitudeDegrees) {
    const double latitude = latitudeDegrees * kDegree;
    const double declination = declinationDegrees * kDegree;
    return (std::sin(altitudeDegrees * kDegree) - std::sin(latitude) * std::sin(declination)) /
           (std::cos(latitude) * std::cos(declination));
}

// The Sun's hour angle grows by 360.9856° a day less its own ~0.9856° eastward
// drift: 360° a day, near enough for a step that is iterated anyway.
constexpr double kSolarDegreesPerDay = 360.0;

}  // namespace

namespace {

// The crossing of `altitudeDegrees` on the side of the transit that `side`
// names: +1 the setting after it, −1 the rising before it. The two mirror each
// other in the hour angle, so one iteration serves both.
std::optional<double> CrossingNearTransitJdUt(double nearJd, Place place, double altitudeDegrees, double side) {
    // The transit: the hour angle brought to zero. Starting within half a day
    // of it, two or three rounds settle it.
    double jd = nearJd;
    Equatorial sun{};
    for (int round = 0; round < 10; ++round) {
        sun = SunAt(jd + DeltaTDaysAtJd(jd));
        const double step = -Signed(HourAngle(jd, place.longitude, sun)) / kSolarDegreesPerDay;
        jd += step;
        if (std::fabs(step) < 1e-8) break;
    }
    const double transit = jd;
    // The crossing: the hour angle (held within 270° on the crossing's side
    // and 90° on the other, so that a sunset near midnight does not wrap to
    // the morning, nor a sunrise near it to the evening) brought to the one at
    // which the Sun stands at the altitude, with the declination of each trial
    // instant. Near a polar stretch the declination of the transit may deny a
    // crossing that the lower Sun of the small hours allows, or the reverse,
    // so the rounds go on with the nearest hour angle and only the declination
    // of the instant they settle on decides.
    double cosine = 0.0;
    for (int round = 0; round < 20; ++round) {
        cosine = SetHourAngleCosine(place.latitude, sun.declination, altitudeDegrees);
        const double setHourAngle = std::acos(std::fmax(-1.0, std::fmin(1.0, cosine))) / kDegree;  // 0 .. 180
        const double hourAngle = side * (Normalised(side * HourAngle(jd, place.longitude, sun) + 90.0) - 90.0);
        const double step = side * (setHourAngle - side * hourAngle) / kSolarDegreesPerDay;
        jd += step;
        sun = SunAt(jd + DeltaTDaysAtJd(jd));
        if (std::fabs(step) < 1e-8) break;
    }
    cosine = SetHourAngleCosine(place.latitude, sun.declination, altitudeDegrees);
    if (cosine < -1.0 || cosine > 1.0 || side * (jd - transit) <= 0.0) return std::nullopt;
    return jd;
}

}  // namespace

std::optional<double> SunsetAfterTransitJdUt(double nearJd, Place place, double altitudeDegrees) {
    return CrossingNearTransitJdUt(nearJd, place, altitudeDegrees, 1.0);
}

std::optional<double> SunriseBeforeTransitJdUt(double nearJd, Place place, double altitudeDegrees) {
    return CrossingNearTransitJdUt(nearJd, place, altitudeDegrees, -1.0);
}

double SunsetJdUt(std::chrono::sys_days day, Place place, double altitudeDegrees) {
    // Start from local apparent six in the evening and let the hour angle pull the
    // instant onto the sunset; the Sun moves so little in a few minutes that
    // three or four rounds settle it to well under a second.
    double jd = JulianDayAtMidnight(day) + 0.75 - place.longitude / 360.0;
    for (int round = 0; round < 10; ++round) {
        const Equatorial sun = SunAt(jd + DeltaTDaysAtJd(jd));
        const double cosine = SetHourAngleCosine(place.latitude, sun.declination, altitudeDegrees);
        const double setHourAngle = std::acos(std::fmax(-1.0, std::fmin(1.0, cosine))) / kDegree;
        const double step = Signed(setHourAngle - HourAngle(jd, place.longitude, sun)) / kSiderealDegreesPerDay;
        jd += step;
        if (std::fabs(step) < 1e-8) break;
    }
    return jd;
}

}  // namespace orvadel::astro
