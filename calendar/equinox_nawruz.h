// SPDX-License-Identifier: GPL-3.0-or-later
// Naw-Rúz by the March equinox at Tehran.
//
// A Badí' day runs from sunset to sunset, and Naw-Rúz is the Badí' day at
// Tehran in which the equinox falls. Dates are stamped as civil days, so its
// civil date is the day whose daylight follows the sunset that opens it: an
// equinox before that day's sunset at Tehran makes that day Naw-Rúz, one after
// it makes the next day Naw-Rúz.
#pragma once

#include <chrono>

namespace orvadel {

// 172 BE, the first year reckoned by the equinox (its Naw-Rúz is 21 March in
// both calendars, so nothing jumps).
inline constexpr int kFirstEquinoxYear = 2015;
// The last Naw-Rúz computed. The Badí' year that ends the day before it is the
// last one whose length is known; beyond it ΔT is too uncertain to name the day.
inline constexpr int kLastEquinoxYear = 2352;
// Up to here the dates match the published official list; later ones are computed.
inline constexpr int kLastOfficialEquinoxYear = 2064;

// The full reckoning of one year, for checking how close a call it was.
struct EquinoxReckoning {
    std::chrono::sys_days nawRuz;
    double equinox;        // Julian Day, UT
    double openingSunset;  // Julian Day, UT: the sunset that begins Naw-Rúz
    double closingSunset;  // Julian Day, UT: the sunset that ends it
};

// Computes Naw-Rúz of `civilYear` from the astronomy; any year 2000..2400.
EquinoxReckoning ReckonEquinoxNawRuz(int civilYear);

// Naw-Rúz of `civilYear`, kFirstEquinoxYear..kLastEquinoxYear, from a table
// that is computed once, on first use. Throws std::out_of_range outside it.
std::chrono::sys_days EquinoxNawRuz(int civilYear);

// The last civil day the equinox calendar can convert: the day before
// Naw-Rúz of kLastEquinoxYear.
std::chrono::sys_days LastEquinoxDay();

}  // namespace orvadel
