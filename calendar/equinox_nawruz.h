// SPDX-License-Identifier: GPL-3.0-or-later
// Naw-Rúz by the March equinox at Tehran.
//
// A Badí' day runs from sunset to sunset, and Naw-Rúz is the Badí' day at
// Tehran in which the equinox falls. Dates are stamped as civil days, so its
// civil date is the day whose daylight follows the sunset that opens it: an
// equinox before that day's sunset at Tehran makes that day Naw-Rúz, one after
// it makes the next day Naw-Rúz.
//
// The days of the published official list are held as data. Only the years
// after it are reckoned from the astronomy, in floating point: in some listed
// years (2026, 2059) the equinox lies within a minute of the deciding sunset,
// close enough for another libm or compiler to tip the reckoning, and a
// published day must never move.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>

#include "calendar/published_or_computed.h"

namespace orvadel {

// 172 BE, the first year reckoned by the equinox (its Naw-Rúz is 21 March in
// both calendars, so nothing jumps).
inline constexpr int kFirstEquinoxYear = 2015;
// The last Naw-Rúz known. The Badí' year that ends the day before it is the
// last one whose length is known; beyond it ΔT is too uncertain to name the day.
inline constexpr int kLastEquinoxYear = 2352;
// The last year of the published official list; the later ones are computed.
inline constexpr int kLastOfficialEquinoxYear = 2064;

// The published day in March of Naw-Rúz, kFirstEquinoxYear..kLastOfficialEquinoxYear.
inline constexpr std::array<std::uint8_t, kLastOfficialEquinoxYear - kFirstEquinoxYear + 1>
    kOfficialNawRuzDayOfMarch{{
        21, 20, 20, 21, 21, 20, 20, 21, 21, 20,  // 2015-2024
        20, 21, 21, 20, 20, 20, 21, 20, 20, 20,  // 2025-2034
        21, 20, 20, 20, 21, 20, 20, 20, 21, 20,  // 2035-2044
        20, 20, 21, 20, 20, 20, 21, 20, 20, 20,  // 2045-2054
        21, 20, 20, 20, 20, 20, 20, 20, 20, 20,  // 2055-2064
    }};

// The full reckoning of one year, for checking how close a call it was.
struct EquinoxReckoning {
    std::chrono::sys_days nawRuz;
    double equinox;        // Julian Day, UT
    double openingSunset;  // Julian Day, UT: the sunset that begins Naw-Rúz
    double closingSunset;  // Julian Day, UT: the sunset that ends it
};

// Computes Naw-Rúz of `civilYear` from the astronomy; any year 2000..2400.
EquinoxReckoning ReckonEquinoxNawRuz(int civilYear);

// Naw-Rúz of a year after the official list, kLastOfficialEquinoxYear + 1 ..
// kLastEquinoxYear, from a table reckoned once, on first use. Throws
// std::out_of_range for any other year.
std::chrono::sys_days ComputedEquinoxNawRuz(int civilYear);

// Naw-Rúz of `civilYear`, kFirstEquinoxYear..kLastEquinoxYear: the published
// day while the list lasts, the computed one after it. Throws
// std::out_of_range outside those years. A constant expression for the
// published years.
constexpr std::chrono::sys_days EquinoxNawRuz(int civilYear) {
    return PublishedOrComputed<kFirstEquinoxYear>(
        kOfficialNawRuzDayOfMarch, civilYear,
        [](std::chrono::year year, std::uint8_t dayOfMarch) {
            return std::chrono::sys_days{year / std::chrono::March / std::chrono::day{dayOfMarch}};
        },
        ComputedEquinoxNawRuz);
}
static_assert(EquinoxNawRuz(2024) == std::chrono::sys_days{std::chrono::year{2024} / std::chrono::March / 20});

// The last civil day the equinox calendar can convert: the day before
// Naw-Rúz of kLastEquinoxYear. Reckons the computed table.
std::chrono::sys_days LastEquinoxDay();

// Whether `day` lies after LastEquinoxDay(). The equinox of kLastEquinoxYear
// falls on 19 to 21 March, so only a day of that March needs the computed
// table to decide; a stamp of any earlier year never reckons it.
constexpr bool PastLastEquinoxDay(std::chrono::sys_days day) {
    constexpr std::chrono::year last{kLastEquinoxYear};
    if (day < std::chrono::sys_days{last / std::chrono::March / 1}) return false;
    if (day > std::chrono::sys_days{last / std::chrono::March / std::chrono::last}) return true;
    return day > LastEquinoxDay();
}

// How many years the computed table has reckoned so far in this process:
// none until a day that needs it is asked for, then all of them.
int ComputedEquinoxYearsReckoned();

}  // namespace orvadel
