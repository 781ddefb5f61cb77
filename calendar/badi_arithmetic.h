// Badí' calendar arithmetic: civil dates to Badí' year, month and day, and back.
//
// The model: every Badí' year begins on 21 March (Naw-Rúz) and a Badí' day is
// the whole civil day. Year 1 begins on 21 March 1844; there is no year 0.
// Months 1-18 have 19 days, then come the intercalary days as month 19 (four,
// or five when the February they occupy is a leap February), then 'Alá as
// month 20 with 19 days.
#pragma once

#include <cstdint>
#include <stdexcept>

#include "calendar/civil_date.h"

namespace orvadel {

using BadiYear = std::int16_t;   // never 0; -1844 .. 8156 over civil years 1..9999
using BadiMonth = std::int16_t;  // 1-18, 19 = Ayyám-i-Há, 20 = 'Alá
using BadiDay = std::int16_t;    // 1-19
using DayOffset = std::int16_t;  // days since the last Naw-Rúz, 0-365

inline constexpr int kEpochYear = 1844;
inline constexpr unsigned kNawRuzMonth = 3;
inline constexpr unsigned kNawRuzDay = 21;
inline constexpr int kMonthLength = 19;
inline constexpr int kIntercalaryStart = 342;  // 18 months of 19 days
inline constexpr int kAlaStartCommon = 346;
inline constexpr int kAlaStartLeap = 347;
inline constexpr BadiMonth kIntercalaryMonth = 19;
inline constexpr BadiMonth kAlaMonth = 20;

constexpr bool IsLeapYear(CivilYear year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

struct NawRuzOffset {
    DayOffset days;  // 0-365
    bool leap;       // leap flag of the date's own civil year
};

// Naw-Rúz as a day count, also for the years just outside the supported range
// (the year before year 1 holds the Naw-Rúz that begins 1 January of year 1).
constexpr std::chrono::sys_days NawRuzOf(int civilYear) {
    return std::chrono::sys_days{std::chrono::year{civilYear} / std::chrono::month{kNawRuzMonth} /
                                 std::chrono::day{kNawRuzDay}};
}

// Days since the most recent Naw-Rúz. The flag belongs to the date's civil year:
// from 1 January to 20 March that is the February holding this Badí' year's
// intercalary days; later in the year nothing depends on it (the offset is at
// most 285 there).
constexpr NawRuzOffset DaysSinceNawRuz(CivilDate date) {
    const CivilYear year = date.Year();
    int days = (date.Days() - NawRuzOf(year)).count();  // -80 .. 285
    if (days < 0) days = (date.Days() - NawRuzOf(year - 1)).count();  // 285 .. 365
    return {static_cast<DayOffset>(days), IsLeapYear(year)};
}

constexpr DayOffset AlaStartDay(bool leap) {
    return leap ? kAlaStartLeap : kAlaStartCommon;
}

// No range test on the month: BadiToCivil lets days run on past a month's end.
// Only a month so far out that its start leaves 16 bits is refused.
constexpr DayOffset MonthStartDay(BadiMonth month, bool leap) {
    if (month == kAlaMonth) return AlaStartDay(leap);
    const int start = kMonthLength * (month - 1);  // -622592 .. 622554
    if (start < INT16_MIN || start > INT16_MAX)
        throw std::out_of_range("Badí' month number out of range");
    return static_cast<DayOffset>(start);
}

constexpr BadiMonth BadiMonthOf(CivilDate date) {
    const auto [days, leap] = DaysSinceNawRuz(date);
    if (days >= AlaStartDay(leap)) return kAlaMonth;
    if (days < kIntercalaryStart) return static_cast<BadiMonth>(days / kMonthLength + 1);
    return kIntercalaryMonth;
}

constexpr BadiDay BadiDayOf(CivilDate date) {
    const auto [days, leap] = DaysSinceNawRuz(date);
    if (days >= AlaStartDay(leap)) return static_cast<BadiDay>(days - AlaStartDay(leap) + 1);
    // 342 is a multiple of 19, so the intercalary days count 1 to 4 (or 5) here too.
    return static_cast<BadiDay>(days % kMonthLength + 1);
}

constexpr BadiYear BadiYearOf(CivilDate date) {
    const CivilYear civilYear = date.Year();
    int year = civilYear - kEpochYear;  // -1843 .. 8155
    if (date.Days() >= NawRuzOf(civilYear)) ++year;
    if (year <= 0) --year;  // there is no year 0
    return static_cast<BadiYear>(year);
}

// Days past the end of a month run on into the following days; year 0 is taken
// as year 1. Throws std::out_of_range when the result leaves the civil years
// 1..9999.
constexpr CivilDate BadiToCivil(BadiYear year, BadiMonth month, BadiDay day) {
    const int yearsSinceEpoch = year < 1 ? year : year - 1;  // -32768 .. 32766
    const int startYear = kEpochYear + yearsSinceEpoch;      // -30924 .. 34610
    // Civil year 0 may start one: the Badí' year from its Naw-Rúz reaches into year 1.
    if (startYear < CivilDate::kFirstYear - 1 || startYear > CivilDate::kLastYear)
        throw std::out_of_range("Badí' year outside the supported range");
    // The February that holds this year's intercalary days is in the next civil year.
    const bool leap = IsLeapYear(static_cast<CivilYear>(startYear + 1));
    const int offset = day + MonthStartDay(month, leap) - 1;  // -32768 .. 65534
    return CivilDate(NawRuzOf(startYear) + std::chrono::days{offset});  // throws outside 1..9999
}

}  // namespace orvadel
