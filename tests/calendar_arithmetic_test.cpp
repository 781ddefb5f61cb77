// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "calendar/badi_arithmetic.h"
#include "tests/civil_date_printer.h"

namespace orvadel {
namespace {

using std::chrono::March;

// Fixed points, checked by the compiler.
static_assert(BadiYearOf(CivilDate::FromYmd(1844, 3, 21)) == 1);
static_assert(BadiYearOf(CivilDate::FromYmd(1844, 3, 20)) == -1);
static_assert(BadiMonthOf(CivilDate::FromYmd(2000, 3, 1)) == 19);
static_assert(BadiDayOf(CivilDate::FromYmd(2000, 3, 1)) == 5);
static_assert(BadiToCivil(157, 1, 1) == CivilDate::FromYmd(2000, 3, 21));
static_assert(BadiToCivil(0, 1, 1) == BadiToCivil(1, 1, 1));
static_assert(BadiYearOf(CivilDate::FromYmd(1, 1, 1)) == -1844);
static_assert(BadiYearOf(CivilDate::FromYmd(9999, 12, 31)) == 8156);

struct Conversion {
    int year;
    unsigned month, day;
    BadiYear badiYear;
    BadiMonth badiMonth;
    BadiDay badiDay;
};

constexpr Conversion kConversions[] = {
    {1844, 3, 21, 1, 1, 1},     {1844, 3, 20, -1, 20, 19},  {1843, 3, 21, -1, 1, 1},
    {1843, 3, 20, -2, 20, 19},  {1900, 3, 1, 56, 19, 4},    {1900, 3, 2, 56, 20, 1},
    {2000, 2, 25, 156, 18, 19}, {2000, 2, 26, 156, 19, 1},  {2000, 3, 1, 156, 19, 5},
    {2000, 3, 2, 156, 20, 1},   {2000, 3, 20, 156, 20, 19}, {2000, 3, 21, 157, 1, 1},
    {2001, 2, 26, 157, 19, 1},  {2001, 3, 1, 157, 19, 4},   {2001, 3, 2, 157, 20, 1},
    // The range's ends: 1 January of year 1 lies before the first Naw-Rúz in range.
    {1, 1, 1, -1844, 16, 2},    {9999, 12, 31, 8156, 16, 1},
};

TEST(BadiArithmetic, ConvertsTheFixedDates) {
    for (const auto& c : kConversions) {
        SCOPED_TRACE(testing::Message() << c.year << '-' << c.month << '-' << c.day);
        const auto date = CivilDate::FromYmd(c.year, c.month, c.day);
        EXPECT_EQ(BadiYearOf(date), c.badiYear);
        EXPECT_EQ(BadiMonthOf(date), c.badiMonth);
        EXPECT_EQ(BadiDayOf(date), c.badiDay);
        EXPECT_EQ(BadiToCivil(c.badiYear, c.badiMonth, c.badiDay), date);
    }
}

// Walks every day of years 1 to 9999 and checks that each Badí' date follows
// from the one before it by the calendar's own rules, and converts back.
TEST(BadiArithmetic, EveryDayFollowsFromTheDayBeforeAndConvertsBack) {
    auto date = CivilDate(CivilDate::First());
    BadiYear year = BadiYearOf(date);
    BadiMonth month = BadiMonthOf(date);
    BadiDay day = BadiDayOf(date);
    long checked = 0;
    while (true) {
        ASSERT_EQ(BadiToCivil(year, month, day), date) << year << '/' << month << '/' << day;
        if (date.Days() == CivilDate::Last()) break;
        const auto next = date.PlusDays(1);
        const BadiYear nextYear = BadiYearOf(next);
        const BadiMonth nextMonth = BadiMonthOf(next);
        const BadiDay nextDay = BadiDayOf(next);
        const bool nawRuz = next.Ymd().month() == March && next.Ymd().day() == std::chrono::day{21};
        if (nawRuz) {
            ASSERT_EQ(month, 20);
            ASSERT_EQ(day, 19);
            ASSERT_EQ(nextYear, year == -1 ? 1 : year + 1);
            ASSERT_EQ(nextMonth, 1);
            ASSERT_EQ(nextDay, 1);
        } else if (nextDay == 1) {
            ASSERT_EQ(nextYear, year);
            ASSERT_EQ(nextMonth, month + 1);
            // Months end after 19 days; the intercalary days after 4, or 5 when
            // the February they fall in is a leap February.
            const int expectedLength =
                month != 19 ? 19 : (IsLeapYear(next.Year()) ? 5 : 4);
            ASSERT_EQ(day, expectedLength) << year << '/' << month;
        } else {
            ASSERT_EQ(nextYear, year);
            ASSERT_EQ(nextMonth, month);
            ASSERT_EQ(nextDay, day + 1);
        }
        date = next;
        year = nextYear;
        month = nextMonth;
        day = nextDay;
        ++checked;
    }
    EXPECT_EQ(checked, (CivilDate::Last() - CivilDate::First()).count());
}

TEST(BadiArithmetic, LeapYearRule) {
    struct { CivilYear year; bool leap; } rows[] = {
        {1900, false}, {2000, true}, {2001, false}, {2004, true}, {2100, false}, {1600, true}, {4, true},
    };
    for (const auto& r : rows) EXPECT_EQ(IsLeapYear(r.year), r.leap) << r.year;
}

TEST(BadiToCivil, DaysRunOnPastTheEndOfTheirMonth) {
    struct { BadiYear y; BadiMonth m; BadiDay d; int year; unsigned month, day; } rows[] = {
        {156, 19, 6, 2000, 3, 2},    // a sixth intercalary day is 1 'Alá
        {157, 19, 5, 2001, 3, 2},    // a fifth one in a common year likewise
        {157, 1, 20, 2000, 4, 9},    // day 20 of Bahá is 1 Jalál
        {157, 1, 0, 2000, 3, 20},    // day 0 is the day before
        {157, 21, 1, 2001, 4, 5},    // month 21 is 380 days in, past the year's end
    };
    for (const auto& r : rows) {
        EXPECT_EQ(BadiToCivil(r.y, r.m, r.d), CivilDate::FromYmd(r.year, r.month, r.day))
            << r.y << '/' << r.m << '/' << r.d;
    }
}

TEST(BadiToCivil, RefusesDatesOutsideTheCivilRange) {
    EXPECT_THROW(BadiToCivil(8157, 1, 1), std::out_of_range);      // 21 March 10000
    EXPECT_THROW(BadiToCivil(8156, 20, 19), std::out_of_range);    // 20 March 10000
    EXPECT_THROW(BadiToCivil(-1845, 1, 1), std::out_of_range);     // before year 1
    EXPECT_THROW(BadiToCivil(-1844, 1, 1), std::out_of_range);     // 21 March of year 0
    EXPECT_THROW(BadiToCivil(32767, 1, 1), std::out_of_range);
    EXPECT_THROW(BadiToCivil(1, 32767, 1), std::out_of_range);     // month start beyond 16 bits
    EXPECT_EQ(BadiToCivil(-1843, 1, 1), CivilDate::FromYmd(1, 3, 21));
    EXPECT_EQ(BadiToCivil(-1844, 16, 2), CivilDate::FromYmd(1, 1, 1));
}

TEST(CivilDate, RefusesDaysThatDoNotExist) {
    EXPECT_THROW(CivilDate::FromYmd(1900, 2, 29), std::out_of_range);
    EXPECT_THROW(CivilDate::FromYmd(0, 12, 31), std::out_of_range);
    EXPECT_THROW(CivilDate::FromYmd(10000, 1, 1), std::out_of_range);
    EXPECT_THROW(CivilDate(CivilDate::Last()).PlusDays(1), std::out_of_range);
    EXPECT_EQ(CivilDate::FromYmd(2000, 3, 21).Weekday(), std::chrono::Tuesday);
}

}  // namespace
}  // namespace orvadel
