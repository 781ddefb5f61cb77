// SPDX-License-Identifier: GPL-3.0-or-later
// Badí' calendar arithmetic: civil dates to Badí' year, month and day, and back.
//
// A Badí' day is the whole civil day. Year 1 begins on 21 March 1844; there is
// no year 0. Months 1-18 have 19 days from Naw-Rúz, then come the intercalary
// days as month 19, then 'Alá as month 20 with the 19 days that end the day
// before the next Naw-Rúz. So the intercalary days are as many as the year is
// longer than 361 days: four or five.
//
// The two calendars differ only in where each year begins (NawRuzOf): the fixed
// one on 21 March, so that the intercalary days follow the Gregorian leap rule;
// the equinox one, from 172 BE on, on the day of the March equinox at Tehran.
// Everything else is shared.
#pragma once

#include <cstdint>
#include <stdexcept>

#include "calendar/badi_calendar.h"
#include "calendar/civil_date.h"
#include "calendar/equinox_nawruz.h"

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
inline constexpr int kDaysOutsideIntercalary = 361;  // 19 months of 19 days
inline constexpr BadiMonth kIntercalaryMonth = 19;
inline constexpr BadiMonth kAlaMonth = 20;

struct BadiDate {
    BadiYear year;
    BadiMonth month;
    BadiDay day;

    constexpr bool operator==(const BadiDate&) const = default;
};

constexpr bool IsLeapYear(CivilYear year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Naw-Rúz of a civil year: the one rule in which the calendars differ. Defined
// also for the years just outside 1..9999 (the year before year 1 holds the
// Naw-Rúz that begins 1 January of year 1). The equinox calendar throws
// std::out_of_range after kLastEquinoxYear.
constexpr std::chrono::sys_days NawRuzOf(int civilYear, BadiCalendar calendar = BadiCalendar::Fixed) {
    if (calendar == BadiCalendar::Equinox && civilYear >= kFirstEquinoxYear)
        return EquinoxNawRuz(civilYear);
    return std::chrono::sys_days{std::chrono::year{civilYear} / std::chrono::month{kNawRuzMonth} /
                                 std::chrono::day{kNawRuzDay}};
}

// One Badí' year as civil days.
struct BadiYearSpan {
    std::chrono::sys_days nawRuz;  // its first day
    int civilYear;                 // the civil year of that day: 0 .. 9999
    bool leap;                     // five intercalary days rather than four
};

// The Badí' year whose Naw-Rúz falls in `civilYear`.
constexpr BadiYearSpan YearFrom(int civilYear, std::chrono::sys_days nawRuz, std::chrono::sys_days next) {
    return {nawRuz, civilYear, (next - nawRuz).count() - kDaysOutsideIntercalary == 5};  // 365 or 366 days
}

// The Badí' year that holds `date`.
constexpr BadiYearSpan YearHolding(CivilDate date, BadiCalendar calendar) {
    const int civilYear = date.Year();
    const auto nawRuz = NawRuzOf(civilYear, calendar);
    if (date.Days() >= nawRuz) return YearFrom(civilYear, nawRuz, NawRuzOf(civilYear + 1, calendar));
    return YearFrom(civilYear - 1, NawRuzOf(civilYear - 1, calendar), nawRuz);
}

constexpr DayOffset AlaStartDay(bool leap) {
    return static_cast<DayOffset>(leap ? kAlaStartLeap : kAlaStartCommon);  // 346 or 347
}

// No range test on the month: BadiToCivil lets days run on past a month's end.
// Only a month so far out that its start leaves 16 bits is refused.
constexpr DayOffset MonthStartDay(BadiMonth month, bool leap) {
    if (month == kAlaMonth) return AlaStartDay(leap);
    const int start = kMonthLength * (month - 1);  // -622611 .. 622554
    if (start < INT16_MIN || start > INT16_MAX)
        throw std::out_of_range("Badí' month number out of range");
    return static_cast<DayOffset>(start);
}

// Year number of the Badí' year that begins in `civilYear`; there is no year 0.
constexpr BadiYear BadiYearBeginningIn(int civilYear) {
    const int year = civilYear - (kEpochYear - 1);  // -1843 .. 8156
    return static_cast<BadiYear>(year <= 0 ? year - 1 : year);
}

// Month and day of the day `offset` days after Naw-Rúz.
constexpr BadiDate BadiDateAt(BadiYear year, DayOffset offset, bool leap) {
    const DayOffset ala = AlaStartDay(leap);
    if (offset >= ala) return {year, kAlaMonth, static_cast<BadiDay>(offset - ala + 1)};
    if (offset < kIntercalaryStart)
        return {year, static_cast<BadiMonth>(offset / kMonthLength + 1),
                static_cast<BadiDay>(offset % kMonthLength + 1)};
    return {year, kIntercalaryMonth, static_cast<BadiDay>(offset - kIntercalaryStart + 1)};
}

// Throws std::out_of_range when the equinox calendar is asked past its end.
// From Naw-Rúz to the end of its civil year are at most 287 days, months 1
// to 16, whatever the year's length: only a day before this civil year's
// Naw-Rúz needs a Naw-Rúz other than the one the year holds, and that is the
// earlier one. So a day of a published year never asks for a computed one.
constexpr BadiDate ToBadiDate(CivilDate date, BadiCalendar calendar = BadiCalendar::Fixed) {
    if (calendar == BadiCalendar::Equinox && PastLastEquinoxDay(date.Days()))
        throw std::out_of_range("Badí' date past the end of the equinox calendar");
    const int civilYear = date.Year();
    const auto nawRuz = NawRuzOf(civilYear, calendar);
    if (date.Days() >= nawRuz) {
        const long offset = (date.Days() - nawRuz).count();  // 0 .. 287
        return BadiDateAt(BadiYearBeginningIn(civilYear), static_cast<DayOffset>(offset), false);
    }
    const BadiYearSpan year = YearFrom(civilYear - 1, NawRuzOf(civilYear - 1, calendar), nawRuz);
    const long offset = (date.Days() - year.nawRuz).count();  // 0 .. 365
    return BadiDateAt(BadiYearBeginningIn(year.civilYear), static_cast<DayOffset>(offset), year.leap);
}

// The year alone needs only this civil year's Naw-Rúz, not the year's length;
// but a day past the equinox calendar's end is refused here as ToBadiDate
// refuses it, although the Naw-Rúz that begins the year after is known.
constexpr BadiYear BadiYearOf(CivilDate date, BadiCalendar calendar = BadiCalendar::Fixed) {
    const int civilYear = date.Year();
    if (calendar == BadiCalendar::Equinox && PastLastEquinoxDay(date.Days()))
        throw std::out_of_range("Badí' date past the end of the equinox calendar");
    return BadiYearBeginningIn(date.Days() >= NawRuzOf(civilYear, calendar) ? civilYear : civilYear - 1);
}

constexpr BadiMonth BadiMonthOf(CivilDate date, BadiCalendar calendar = BadiCalendar::Fixed) {
    return ToBadiDate(date, calendar).month;
}

constexpr BadiDay BadiDayOf(CivilDate date, BadiCalendar calendar = BadiCalendar::Fixed) {
    return ToBadiDate(date, calendar).day;
}

// Days past the end of a month run on into the following days; year 0 is taken
// as year 1. Throws std::out_of_range when the result leaves the civil years
// 1..9999, or, in the equinox calendar, for a year past its last one.
constexpr CivilDate BadiToCivil(BadiYear year, BadiMonth month, BadiDay day,
                                BadiCalendar calendar = BadiCalendar::Fixed) {
    const int yearsSinceEpoch = year < 1 ? year : year - 1;  // -32768 .. 32766
    const int startYear = kEpochYear + yearsSinceEpoch;      // -30924 .. 34610
    // Civil year 0 may start one: the Badí' year from its Naw-Rúz reaches into year 1.
    if (startYear < CivilDate::kFirstYear - 1 || startYear > CivilDate::kLastYear)
        throw std::out_of_range("Badí' year outside the supported range");
    const auto nawRuz = NawRuzOf(startYear, calendar);
    const BadiYearSpan span = YearFrom(startYear, nawRuz, NawRuzOf(startYear + 1, calendar));
    const int offset = day + MonthStartDay(month, span.leap) - 1;  // -65537 .. 65533
    const CivilDate result(span.nawRuz + std::chrono::days{offset});  // throws outside 1..9999
    if (calendar == BadiCalendar::Equinox && PastLastEquinoxDay(result.Days()))
        throw std::out_of_range("Badí' date past the end of the equinox calendar");
    return result;
}

}  // namespace orvadel
