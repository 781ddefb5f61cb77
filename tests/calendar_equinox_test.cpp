// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <stdexcept>

#include "calendar/badi_arithmetic.h"
#include "calendar/badi_patterns.h"
#include "calendar/equinox_nawruz.h"
#include "astronomy/julian_day.h"
#include "tests/calendar_shorthands.h"

namespace orvadel {

inline void PrintTo(const BadiDate& date, std::ostream* out) {
    *out << date.year << '/' << date.month << '/' << date.day;
}

namespace {

using std::chrono::days;
using std::chrono::sys_days;

using testing::kEquinox;
using testing::kFixed;
using testing::Ymd;

// Before 172 BE the equinox calendar is the fixed one, and needs no table: the
// compiler can check it.
static_assert(ToBadiDate(CivilDate::FromYmd(2014, 3, 1), kEquinox) == BadiDate{170, 19, 4});
static_assert(ToBadiDate(CivilDate::FromYmd(2014, 3, 2), kEquinox) == BadiDate{170, 20, 1});
static_assert(ToBadiDate(CivilDate::FromYmd(2012, 3, 1), kEquinox) == BadiDate{168, 19, 5});
static_assert(BadiToCivil(170, 1, 1, kEquinox) == CivilDate::FromYmd(2013, 3, 21));
static_assert(ToBadiDate(CivilDate::FromYmd(2024, 3, 20)) == BadiDate{180, 20, 19});
// From 172 BE the published days of Naw-Rúz are data too.
static_assert(ToBadiDate(CivilDate::FromYmd(2024, 3, 20), kEquinox) == BadiDate{181, 1, 1});
static_assert(ToBadiDate(CivilDate::FromYmd(2025, 2, 26), kEquinox) == BadiDate{181, 19, 2});

// The published dates of Naw-Rúz for 172-221 BE, and the days of Ayyám-i-Há
// of the year each begins (0: the next Naw-Rúz is not on the list).
struct OfficialYear {
    int civilYear;
    unsigned marchDay;
    int ayyamIHa;
};

constexpr OfficialYear kOfficial[] = {
    {2015, 21, 4}, {2016, 20, 4}, {2017, 20, 5}, {2018, 21, 4}, {2019, 21, 4},
    {2020, 20, 4}, {2021, 20, 5}, {2022, 21, 4}, {2023, 21, 4}, {2024, 20, 4},
    {2025, 20, 5}, {2026, 21, 4}, {2027, 21, 4}, {2028, 20, 4}, {2029, 20, 4},
    {2030, 20, 5}, {2031, 21, 4}, {2032, 20, 4}, {2033, 20, 4}, {2034, 20, 5},
    {2035, 21, 4}, {2036, 20, 4}, {2037, 20, 4}, {2038, 20, 5}, {2039, 21, 4},
    {2040, 20, 4}, {2041, 20, 4}, {2042, 20, 5}, {2043, 21, 4}, {2044, 20, 4},
    {2045, 20, 4}, {2046, 20, 5}, {2047, 21, 4}, {2048, 20, 4}, {2049, 20, 4},
    {2050, 20, 5}, {2051, 21, 4}, {2052, 20, 4}, {2053, 20, 4}, {2054, 20, 5},
    {2055, 21, 4}, {2056, 20, 4}, {2057, 20, 4}, {2058, 20, 4}, {2059, 20, 5},
    {2060, 20, 4}, {2061, 20, 4}, {2062, 20, 4}, {2063, 20, 5}, {2064, 20, 0},
};
static_assert(std::size(kOfficial) == kLastOfficialEquinoxYear - kFirstEquinoxYear + 1);

TEST(EquinoxCalendar, GivesTheOfficialNawRuzAndAyyamIHaOfEveryYearTo2064) {
    for (const auto& row : kOfficial) {
        SCOPED_TRACE(::testing::Message() << "Naw-Rúz " << row.civilYear);
        const CivilDate nawRuz = Ymd(row.civilYear, 3, row.marchDay);
        const auto badiYear = static_cast<BadiYear>(row.civilYear - 1843);
        EXPECT_EQ(CivilDate(EquinoxNawRuz(row.civilYear)), nawRuz);
        EXPECT_EQ(ToBadiDate(nawRuz, kEquinox), (BadiDate{badiYear, 1, 1}));
        EXPECT_EQ(ToBadiDate(nawRuz.PlusDays(-1), kEquinox).day, 19);
        EXPECT_EQ(BadiToCivil(badiYear, 1, 1, kEquinox), nawRuz);
        if (row.ayyamIHa == 0) continue;
        const CivilDate ala = BadiToCivil(badiYear, 20, 1, kEquinox);
        EXPECT_EQ(ala.DaysSince(BadiToCivil(badiYear, 19, 1, kEquinox)), row.ayyamIHa);
        EXPECT_EQ(ToBadiDate(ala.PlusDays(-1), kEquinox),
                  (BadiDate{badiYear, 19, static_cast<BadiDay>(row.ayyamIHa)}));
    }
}

// The calendar answers the listed years from its own table of the published
// days; this checks that table against the list above, and asks the astronomy
// itself, year by year, whether it reproduces the table and puts the equinox
// inside the Badí' day it names. The years after the list rest on it.
TEST(EquinoxCalendar, TheReckoningReproducesThePublishedTable) {
    for (const auto& row : kOfficial) {
        SCOPED_TRACE(::testing::Message() << "Naw-Rúz " << row.civilYear);
        const auto index = static_cast<std::size_t>(row.civilYear - kFirstEquinoxYear);
        const unsigned published = kOfficialNawRuzDayOfMarch.at(index);
        EXPECT_EQ(published, row.marchDay);
        const EquinoxReckoning r = ReckonEquinoxNawRuz(row.civilYear);
        EXPECT_EQ(CivilDate(r.nawRuz), Ymd(row.civilYear, 3, published));
        EXPECT_LT(r.openingSunset, r.equinox);
        EXPECT_LT(r.equinox, r.closingSunset);
        EXPECT_NEAR(r.closingSunset - r.openingSunset, 1.0, 2.0 / 1440);  // a day, give or take the season
    }
}

std::string On(CivilDate date) { return ::testing::PrintToString(date); }

double MinutesBetween(double a, double b) { return std::fabs(a - b) * 1440.0; }

double JulianDayOf(CivilDate date, int hour, int minute) {
    return astro::JulianDayAtMidnight(date.Days()) + (hour * 60 + minute) / 1440.0;
}

// The close calls: a minute's error in the equinox or the sunset would move
// these years' Naw-Rúz. The calendar takes them from its table; the reckoning
// must still get them right for the years after it to be trusted.
TEST(EquinoxCalendar, TheCloseYearsFallOnTheRightSideOfSunset) {
    const EquinoxReckoning y2026 = ReckonEquinoxNawRuz(2026);
    EXPECT_EQ(CivilDate(y2026.nawRuz), Ymd(2026, 3, 21));
    EXPECT_LT(MinutesBetween(y2026.equinox, y2026.openingSunset), 1.0);  // just after sunset of 20 March

    const EquinoxReckoning y2059 = ReckonEquinoxNawRuz(2059);
    EXPECT_EQ(CivilDate(y2059.nawRuz), Ymd(2059, 3, 20));
    EXPECT_LT(MinutesBetween(y2059.equinox, y2059.closingSunset), 1.0);  // just before sunset of 20 March

    // The equinox of 2028 is at 02:17 UT, before the sunrise of 20 March at Tehran.
    const EquinoxReckoning y2028 = ReckonEquinoxNawRuz(2028);
    EXPECT_LT(MinutesBetween(y2028.equinox, JulianDayOf(Ymd(2028, 3, 20), 2, 17)), 1.0);
    EXPECT_EQ(CivilDate(y2028.nawRuz), Ymd(2028, 3, 20));
}

// After the list the calendar serves the reckoned days, each from its own year.
TEST(EquinoxCalendar, ComputesTheYearsAfterThePublishedList) {
    for (int civilYear = kLastOfficialEquinoxYear + 1; civilYear <= kLastEquinoxYear; ++civilYear) {
        SCOPED_TRACE(::testing::Message() << "Naw-Rúz " << civilYear);
        const CivilDate nawRuz(EquinoxNawRuz(civilYear));
        EXPECT_EQ(nawRuz, CivilDate(ReckonEquinoxNawRuz(civilYear).nawRuz));
        EXPECT_EQ(nawRuz.Year(), civilYear);
        EXPECT_EQ(nawRuz.Ymd().month(), std::chrono::March);
    }
}

TEST(EquinoxCalendar, EveryDayToTheEndFollowsFromTheDayBeforeAndConvertsBack) {
    const CivilDate first = Ymd(2015, 3, 21);
    const CivilDate last(LastEquinoxDay());
    ASSERT_GT(last, Ymd(2351, 3, 21));  // through Naw-Rúz 2351 at least
    BadiDate previous = ToBadiDate(first.PlusDays(-1), kEquinox);
    ASSERT_EQ(previous, (BadiDate{171, 20, 19}));
    int yearLength = 0;  // days of the current Badí' year before `date`
    int years = 0;
    for (CivilDate date = first;; date = date.PlusDays(1)) {
        const BadiDate badi = ToBadiDate(date, kEquinox);
        if (badi.month == 1 && badi.day == 1) {
            ASSERT_EQ(badi.year, previous.year + 1) << On(date);
            ASSERT_EQ(previous.month, 20) << On(date);
            ASSERT_EQ(previous.day, 19) << On(date);
            // The loop starts on Naw-Rúz 172: no year ends on its first day.
            if (years++ > 0) {
                ASSERT_TRUE(yearLength == 365 || yearLength == 366) << yearLength << " days before " << On(date);
            }
            yearLength = 0;
        } else if (badi.day == 1) {
            ASSERT_EQ(badi.year, previous.year) << On(date);
            ASSERT_EQ(badi.month, previous.month + 1) << On(date);
            // Months 1-18 and 'Alá have 19 days; Ayyám-i-Há 4 or 5.
            const int expectedEnd = previous.month == 19 ? previous.day : 19;
            ASSERT_EQ(previous.day, expectedEnd) << On(date);
            if (previous.month == 19) {
                ASSERT_TRUE(previous.day == 4 || previous.day == 5) << On(date);
            }
        } else {
            ASSERT_EQ(badi.year, previous.year) << On(date);
            ASSERT_EQ(badi.month, previous.month) << On(date);
            ASSERT_EQ(badi.day, previous.day + 1) << On(date);
        }
        ASSERT_EQ(BadiToCivil(badi.year, badi.month, badi.day, kEquinox), date) << On(date);
        ++yearLength;
        previous = badi;
        if (date == last) break;
    }
    EXPECT_EQ(previous, (BadiDate{508, 20, 19}));
    EXPECT_TRUE(yearLength == 365 || yearLength == 366) << "508 BE has " << yearLength << " days";
    EXPECT_EQ(years, 2352 - 2015);
}

// In a process of its own, so that no other test has made the table yet:
// every day of the published years converts, both ways, without reckoning a
// single computed year; the first day after them reckons all of them.
TEST(EquinoxCalendar, PublishedYearsNeverMakeTheComputedTable) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto run = [] {
        if (ComputedEquinoxYearsReckoned() != 0) std::exit(2);
        for (CivilDate date = Ymd(2015, 1, 1); date <= Ymd(kLastOfficialEquinoxYear, 12, 31); date = date.PlusDays(1)) {
            const BadiDate badi = ToBadiDate(date, kEquinox);
            if (BadiYearOf(date, kEquinox) != badi.year) std::exit(3);
            if (FormatBadiDate(date, "d m y", kEquinox).empty()) std::exit(3);
            if (PastLastEquinoxDay(date.Days())) std::exit(3);
        }
        if (ComputedEquinoxYearsReckoned() != 0) std::exit(4);
        ToBadiDate(Ymd(kLastOfficialEquinoxYear + 1, 3, 1), kEquinox);
        std::exit(ComputedEquinoxYearsReckoned() == kLastEquinoxYear - kLastOfficialEquinoxYear ? 0 : 5);
    };
    EXPECT_EXIT(run(), ::testing::ExitedWithCode(0), "");
}

TEST(EquinoxCalendar, OnlyItsLastMarchAsksForTheLastDay) {
    const CivilDate last(LastEquinoxDay());
    EXPECT_EQ(last.Ymd().month(), std::chrono::March);
    EXPECT_FALSE(PastLastEquinoxDay(last.Days()));
    EXPECT_TRUE(PastLastEquinoxDay(last.PlusDays(1).Days()));
    EXPECT_FALSE(PastLastEquinoxDay(Ymd(kLastEquinoxYear, 2, 28).Days()));
    EXPECT_TRUE(PastLastEquinoxDay(Ymd(kLastEquinoxYear, 4, 1).Days()));
}

TEST(EquinoxCalendar, RefusesDatesPastItsEnd) {
    const CivilDate last(LastEquinoxDay());
    EXPECT_NO_THROW(ToBadiDate(last, kEquinox));
    EXPECT_THROW(ToBadiDate(last.PlusDays(1), kEquinox), std::out_of_range);
    EXPECT_THROW(ToBadiDate(Ymd(2400, 1, 1), kEquinox), std::out_of_range);
    EXPECT_EQ(BadiYearOf(last, kEquinox), 508);
    // Naw-Rúz of the year after the end is known, that of the one after it not.
    EXPECT_THROW(BadiYearOf(last.PlusDays(1), kEquinox), std::out_of_range);
    EXPECT_THROW(BadiYearOf(Ymd(2352, 12, 31), kEquinox), std::out_of_range);
    EXPECT_THROW(BadiYearOf(Ymd(2400, 1, 1), kEquinox), std::out_of_range);
    EXPECT_THROW(BadiToCivil(509, 1, 1, kEquinox), std::out_of_range);
    EXPECT_THROW(BadiToCivil(508, 20, 20, kEquinox), std::out_of_range);  // runs on past the end
    EXPECT_THROW(FormatBadiDate(last.PlusDays(1), "d m y", kEquinox), std::out_of_range);
    EXPECT_THROW(EquinoxNawRuz(kLastEquinoxYear + 1), std::out_of_range);
    EXPECT_THROW(EquinoxNawRuz(kFirstEquinoxYear - 1), std::out_of_range);
    // The fixed calendar goes on.
    EXPECT_EQ(ToBadiDate(Ymd(2400, 1, 1)), (BadiDate{556, 16, 2}));
}

struct SideBySide {
    const char* name;
    int year;
    unsigned month, day;
    BadiDate fixed;
    BadiDate equinox;
};

constexpr SideBySide kSideBySide[] = {
    // Across the seam: the last days of 171 BE and Naw-Rúz 172 BE are the same in both.
    {"Ayyam-i-Ha 171 ends", 2015, 3, 1, {171, 19, 4}, {171, 19, 4}},
    {"Ala 171 begins", 2015, 3, 2, {171, 20, 1}, {171, 20, 1}},
    {"last day of 171", 2015, 3, 20, {171, 20, 19}, {171, 20, 19}},
    {"Naw-Ruz 172", 2015, 3, 21, {172, 1, 1}, {172, 1, 1}},
    // Naw-Rúz 173 on 20 March 2016.
    {"Naw-Ruz 173", 2016, 3, 20, {172, 20, 19}, {173, 1, 1}},
    {"Naw-Ruz 181", 2024, 3, 20, {180, 20, 19}, {181, 1, 1}},
    {"Ayyam-i-Ha 181", 2025, 2, 26, {181, 19, 1}, {181, 19, 2}},
    {"2 Masa'il 183", 2026, 12, 13, {183, 15, 2}, {183, 15, 2}},
    {"Ala 184 begins", 2028, 3, 1, {184, 19, 5}, {184, 20, 1}},
};

TEST(EquinoxCalendar, StandsBesideTheFixedOne) {
    for (const auto& row : kSideBySide) {
        SCOPED_TRACE(row.name);
        const CivilDate date = Ymd(row.year, row.month, row.day);
        EXPECT_EQ(ToBadiDate(date, kFixed), row.fixed);
        EXPECT_EQ(ToBadiDate(date), row.fixed);  // the fixed calendar is the default
        EXPECT_EQ(ToBadiDate(date, kEquinox), row.equinox);
        EXPECT_EQ(BadiYearOf(date, kEquinox), row.equinox.year);
        EXPECT_EQ(BadiMonthOf(date, kEquinox), row.equinox.month);
        EXPECT_EQ(BadiDayOf(date, kEquinox), row.equinox.day);
        EXPECT_EQ(BadiToCivil(row.fixed.year, row.fixed.month, row.fixed.day, kFixed), date);
        EXPECT_EQ(BadiToCivil(row.equinox.year, row.equinox.month, row.equinox.day, kEquinox), date);
    }
}

// From Naw-Rúz 172 to the end of 187 BE the fixed calendar is a day behind on
// 3,289 of the 5,844 days: on each of them it shows the equinox calendar's date
// of the day before, but for a fifth day of Ayyám-i-Há that the equinox year
// lacks.
TEST(EquinoxCalendar, TheFixedCalendarLagsByADayOnTheKnownDays) {
    int differing = 0;
    int total = 0;
    for (CivilDate date = Ymd(2015, 3, 21); date <= Ymd(2031, 3, 20); date = date.PlusDays(1)) {
        ++total;
        const BadiDate fixed = ToBadiDate(date, kFixed);
        if (fixed == ToBadiDate(date, kEquinox)) continue;
        ++differing;
        if (fixed.month == 19 && fixed.day == 5) {
            ASSERT_EQ(ToBadiDate(date, kEquinox), (BadiDate{fixed.year, 20, 1})) << On(date);
            continue;
        }
        ASSERT_EQ(fixed, ToBadiDate(date.PlusDays(-1), kEquinox)) << On(date);
    }
    EXPECT_EQ(total, 5844);
    EXPECT_EQ(differing, 3289);
    // They agree from 2 March 2026 to 29 February 2028.
    for (CivilDate date = Ymd(2026, 3, 2); date <= Ymd(2028, 2, 29); date = date.PlusDays(1))
        ASSERT_EQ(ToBadiDate(date, kFixed), ToBadiDate(date, kEquinox)) << On(date);
}

TEST(EquinoxCalendar, FormatsEveryTokenFromTheChosenCalendar) {
    const CivilDate date = Ymd(2024, 3, 20);  // a Wednesday
    const char* pattern = "ddda d/dd mmmm m/mm y";
    EXPECT_EQ(FormatBadiDate(date, pattern), "'Idál 19/19 'Alá (Loftiness) 20/20 180");
    EXPECT_EQ(FormatBadiDate(date, pattern, kFixed), "'Idál 19/19 'Alá (Loftiness) 20/20 180");
    EXPECT_EQ(FormatBadiDate(date, pattern, kEquinox), "'Idál 1/01 Bahá (Splendor) 1/01 181");
    EXPECT_EQ(FormatBadiDate(Ymd(2025, 2, 26), "d mmme y", kEquinox), "2 Intercalary 181");
}

}  // namespace
}  // namespace orvadel
