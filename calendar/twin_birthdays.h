// SPDX-License-Identifier: GPL-3.0-or-later
// The Twin Holy Birthdays of the equinox calendar: the first and the second
// day after the day of the eighth new moon after Naw-Rúz, reckoned at Tehran.
//
// Days are Badí' days, sunset to sunset at Tehran; the new moon is the
// conjunction, and belongs to the day D whose opening sunset (that of D − 1)
// it follows and whose closing sunset it does not. Only conjunctions in a day
// after Naw-Rúz count: one inside the day of Naw-Rúz itself (2034, 2053) is
// not the first. The Birth of the Báb is D8 + 1, the Birth of Bahá'u'lláh D8 + 2.
//
// As with Naw-Rúz, the published days are data and only the later years are
// reckoned, so that no libm can move a published day.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>

#include "calendar/equinox_nawruz.h"
#include "calendar/published_or_computed.h"

namespace orvadel {

// The civil year of the last Badí' year the equinox calendar covers whole: the
// one that ends the day before Naw-Rúz of kLastEquinoxYear.
inline constexpr int kLastTwinBirthdaysYear = kLastEquinoxYear - 1;

struct MonthDay {
    std::uint8_t month;  // 10 or 11
    std::uint8_t day;
};

// The published civil day of the Birth of the Báb, kFirstEquinoxYear ..
// kLastOfficialEquinoxYear ("Bahá'í Dates 172 to 221 B.E."); the Birth of
// Bahá'u'lláh is the day after it in every year.
inline constexpr std::array<MonthDay, kLastOfficialEquinoxYear - kFirstEquinoxYear + 1>
    kOfficialBirthOfTheBab{{
        {11, 13}, {11, 1},  {10, 21}, {11, 9},  {10, 29},  // 2015-2019
        {10, 18}, {11, 6},  {10, 26}, {10, 16}, {11, 2},   // 2020-2024
        {10, 22}, {11, 10}, {10, 30}, {10, 19}, {11, 7},   // 2025-2029
        {10, 28}, {10, 17}, {11, 4},  {10, 24}, {11, 12},  // 2030-2034
        {11, 1},  {10, 20}, {11, 8},  {10, 29}, {10, 19},  // 2035-2039
        {11, 6},  {10, 26}, {10, 15}, {11, 3},  {10, 22},  // 2040-2044
        {11, 10}, {10, 30}, {10, 20}, {11, 7},  {10, 28},  // 2045-2049
        {10, 17}, {11, 5},  {10, 24}, {11, 11}, {11, 1},   // 2050-2054
        {10, 21}, {11, 8},  {10, 29}, {10, 18}, {11, 6},   // 2055-2059
        {10, 25}, {10, 14}, {11, 2},  {10, 23}, {11, 10},  // 2060-2064
    }};

// The full reckoning of one year, for checking how close the calls were.
struct TwinBirthdaysReckoning {
    std::chrono::sys_days birthOfTheBab;
    double nawRuzOpeningSunset;  // Julian Day, UT: the sunset that begins Naw-Rúz
    double nawRuzClosingSunset;  // Julian Day, UT: the one that ends it
    double lastUncounted;        // Julian Day, UT: the new moon before the first that counts
    double firstConjunction;     // Julian Day, UT: the first new moon that counts
    double eighthConjunction;    // Julian Day, UT
    double openingSunset;        // Julian Day, UT: the sunset that begins its day
    double closingSunset;        // Julian Day, UT: the sunset that ends it
};

// Reckons the Birth of the Báb in the Badí' year that begins in `civilYear`,
// from its Naw-Rúz in the equinox calendar; kFirstEquinoxYear .. kLastTwinBirthdaysYear.
TwinBirthdaysReckoning ReckonTwinBirthdays(int civilYear);

// The Birth of the Báb of a year after the published list, from a table
// reckoned once, on first use. Throws std::out_of_range for any other year.
std::chrono::sys_days ComputedBirthOfTheBab(int civilYear);

// The Birth of the Báb in the Badí' year of the equinox calendar that begins in
// `civilYear`, kFirstEquinoxYear .. kLastTwinBirthdaysYear: the published day
// while the list lasts, the computed one after it. Throws std::out_of_range
// outside those years. A constant expression for the published years.
constexpr std::chrono::sys_days EquinoxBirthOfTheBab(int civilYear) {
    return PublishedOrComputed<kFirstEquinoxYear>(
        kOfficialBirthOfTheBab, civilYear,
        [](std::chrono::year year, MonthDay day) {
            return std::chrono::sys_days{year / std::chrono::month{day.month} / std::chrono::day{day.day}};
        },
        ComputedBirthOfTheBab);
}
static_assert(EquinoxBirthOfTheBab(2026) == std::chrono::sys_days{std::chrono::year{2026} / std::chrono::November / 10});

}  // namespace orvadel
