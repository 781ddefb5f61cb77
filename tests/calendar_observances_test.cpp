// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "astronomy/new_moon.h"
#include "calendar/observances.h"
#include "calendar/twin_birthdays.h"
#include "tests/calendar_shorthands.h"

namespace orvadel {
namespace {

using std::chrono::days;
using std::chrono::sys_days;

using testing::kEquinox;
using testing::kFixed;
using testing::Ymd;

double Minutes(double julianDays) { return julianDays * 24.0 * 60.0; }

const Observance& Named(const std::vector<Observance>& days, std::string_view name) {
    const auto found = std::find_if(days.begin(), days.end(), [&](const Observance& o) { return o.name == name; });
    if (found == days.end()) throw std::logic_error("no observance named " + std::string(name));
    return *found;
}

// Meeus, example 49.a: the new moon of February 1977, lunation −283, at JDE
// 2443192.65118.
TEST(NewMoon, MeeusExample) { EXPECT_NEAR(astro::NewMoonJde(-283), 2443192.65118, 0.00001); }

TEST(NewMoon, LunationAtOrBeforeFindsTheLastOneNotAfter) {
    const double jde = astro::NewMoonJde(300);
    EXPECT_EQ(astro::LunationAtOrBefore(jde), 300);
    EXPECT_EQ(astro::LunationAtOrBefore(jde - 0.001), 299);
    EXPECT_EQ(astro::LunationAtOrBefore(jde + 29.0), 300);
}

// The published days for 2015-2064, as the Bahá'í World Centre gives them:
// the Birth of the Báb and the Birth of Bahá'u'lláh.
struct PublishedBirthdays {
    int year;
    unsigned babMonth, babDay, bahaullahMonth, bahaullahDay;
};

constexpr PublishedBirthdays kPublished[] = {
    {2015, 11, 13, 11, 14}, {2016, 11, 1, 11, 2},   {2017, 10, 21, 10, 22}, {2018, 11, 9, 11, 10},
    {2019, 10, 29, 10, 30}, {2020, 10, 18, 10, 19}, {2021, 11, 6, 11, 7},   {2022, 10, 26, 10, 27},
    {2023, 10, 16, 10, 17}, {2024, 11, 2, 11, 3},   {2025, 10, 22, 10, 23}, {2026, 11, 10, 11, 11},
    {2027, 10, 30, 10, 31}, {2028, 10, 19, 10, 20}, {2029, 11, 7, 11, 8},   {2030, 10, 28, 10, 29},
    {2031, 10, 17, 10, 18}, {2032, 11, 4, 11, 5},   {2033, 10, 24, 10, 25}, {2034, 11, 12, 11, 13},
    {2035, 11, 1, 11, 2},   {2036, 10, 20, 10, 21}, {2037, 11, 8, 11, 9},   {2038, 10, 29, 10, 30},
    {2039, 10, 19, 10, 20}, {2040, 11, 6, 11, 7},   {2041, 10, 26, 10, 27}, {2042, 10, 15, 10, 16},
    {2043, 11, 3, 11, 4},   {2044, 10, 22, 10, 23}, {2045, 11, 10, 11, 11}, {2046, 10, 30, 10, 31},
    {2047, 10, 20, 10, 21}, {2048, 11, 7, 11, 8},   {2049, 10, 28, 10, 29}, {2050, 10, 17, 10, 18},
    {2051, 11, 5, 11, 6},   {2052, 10, 24, 10, 25}, {2053, 11, 11, 11, 12}, {2054, 11, 1, 11, 2},
    {2055, 10, 21, 10, 22}, {2056, 11, 8, 11, 9},   {2057, 10, 29, 10, 30}, {2058, 10, 18, 10, 19},
    {2059, 11, 6, 11, 7},   {2060, 10, 25, 10, 26}, {2061, 10, 14, 10, 15}, {2062, 11, 2, 11, 3},
    {2063, 10, 23, 10, 24}, {2064, 11, 10, 11, 11},
};

// The distance from the eighth new moon to the nearer of the sunsets around
// its day: how far the reckoning is from naming another day.
double MarginMinutes(const TwinBirthdaysReckoning& r) {
    return Minutes(std::min(r.eighthConjunction - r.openingSunset, r.closingSunset - r.eighthConjunction));
}

TEST(TwinBirthdays, PublishedDaysAreHeldAndReckonedAlike) {
    double smallest = 1e9;
    int closestYear = 0;
    for (const PublishedBirthdays& row : kPublished) {
        SCOPED_TRACE(row.year);
        const BadiYear year = BadiYearBeginningIn(row.year);
        const auto held = ObservancesOf(year, kEquinox);
        EXPECT_EQ(Named(held, "Birth of the Báb").first, Ymd(row.year, row.babMonth, row.babDay));
        EXPECT_EQ(Named(held, "Birth of Bahá'u'lláh").first, Ymd(row.year, row.bahaullahMonth, row.bahaullahDay));

        const TwinBirthdaysReckoning reckoned = ReckonTwinBirthdays(row.year);
        EXPECT_EQ(CivilDate(reckoned.birthOfTheBab), Ymd(row.year, row.babMonth, row.babDay));
        const double margin = MarginMinutes(reckoned);
        if (margin < smallest) smallest = margin, closestYear = row.year;
    }
    std::printf("smallest margin between the eighth new moon and a sunset: %.1f min (%d)\n", smallest, closestYear);
    RecordProperty("smallest_margin_minutes", std::to_string(smallest));
    RecordProperty("closest_year", closestYear);
}

// The closest call of the published list: the new moon of 2027 comes about
// five minutes from the sunset that decides its day.
TEST(TwinBirthdays, Year2027IsDecidedByMinutes) {
    const TwinBirthdaysReckoning r = ReckonTwinBirthdays(2027);
    EXPECT_EQ(CivilDate(r.birthOfTheBab), Ymd(2027, 10, 30));
    EXPECT_GT(MarginMinutes(r), 2.0);
    EXPECT_LT(MarginMinutes(r), 8.0);
}

// In 2034 and 2053 a new moon falls inside the day of Naw-Rúz itself; it does
// not count, and counting it would put the Birthdays a month early.
class NewMoonOnNawRuz : public ::testing::TestWithParam<PublishedBirthdays> {};

TEST_P(NewMoonOnNawRuz, IsNotTheFirst) {
    const PublishedBirthdays row = GetParam();
    const TwinBirthdaysReckoning r = ReckonTwinBirthdays(row.year);
    EXPECT_GT(r.lastUncounted, r.nawRuzOpeningSunset);
    EXPECT_LE(r.lastUncounted, r.nawRuzClosingSunset);
    EXPECT_GT(r.firstConjunction, r.nawRuzClosingSunset);
    EXPECT_EQ(CivilDate(r.birthOfTheBab), Ymd(row.year, row.babMonth, row.babDay));
}

INSTANTIATE_TEST_SUITE_P(Published, NewMoonOnNawRuz,
                         ::testing::Values(PublishedBirthdays{2034, 11, 12, 11, 13},
                                           PublishedBirthdays{2053, 11, 11, 11, 12}),
                         [](const auto& info) { return "Year" + std::to_string(info.param.year); });

// The Holy Days, with their Badí' date in the equinox calendar (0 for the
// Twin Birthdays, which follow the moon) and their civil date in the fixed one.
struct HolyDayRow {
    std::string_view name;
    int month, day;
    unsigned civilMonth, civilDay;
    bool workSuspended;
};

constexpr HolyDayRow kHolyDays[] = {
    {"Naw-Rúz", 1, 1, 3, 21, true},
    {"First Day of Ridván", 2, 13, 4, 21, true},
    {"Ninth Day of Ridván", 3, 2, 4, 29, true},
    {"Twelfth Day of Ridván", 3, 5, 5, 2, true},
    {"Declaration of the Báb", 4, 8, 5, 23, true},
    {"Ascension of Bahá'u'lláh", 4, 13, 5, 29, true},
    {"Martyrdom of the Báb", 6, 17, 7, 9, true},
    {"Birth of the Báb", 0, 0, 10, 20, true},
    {"Birth of Bahá'u'lláh", 0, 0, 11, 12, true},
    {"Day of the Covenant", 14, 4, 11, 26, false},
    {"Ascension of 'Abdu'l-Bahá", 14, 6, 11, 28, false},
};

// The fixed calendar keeps the Western civil dates, which are not the equinox
// calendar's Badí' dates.
struct TrapRow {
    const char* label;
    std::string_view name;
    BadiCalendar calendar;
    CivilDate date;
    BadiDate badi;
};

class FixedCalendarTrap : public ::testing::TestWithParam<TrapRow> {};

TEST_P(FixedCalendarTrap, KeepsItsOwnDate) {
    const TrapRow row = GetParam();
    const auto year = ObservancesOf(183, row.calendar);
    const Observance& day = Named(year, row.name);
    EXPECT_EQ(day.first, row.date);
    EXPECT_EQ(day.badi, row.badi);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FixedCalendarTrap,
    ::testing::Values(
        TrapRow{"Fixed23MayIs7Azamat", "Declaration of the Báb", kFixed, Ymd(2026, 5, 23), {183, 4, 7}},
        TrapRow{"Equinox8AzamatIs24May", "Declaration of the Báb", kEquinox, Ymd(2026, 5, 24), {183, 4, 8}},
        TrapRow{"Fixed9JulyIs16Rahmat", "Martyrdom of the Báb", kFixed, Ymd(2026, 7, 9), {183, 6, 16}},
        TrapRow{"Equinox17RahmatIs10July", "Martyrdom of the Báb", kEquinox, Ymd(2026, 7, 10), {183, 6, 17}}),
    [](const auto& info) { return std::string(info.param.label); });

// The last year of the equinox calendar is whole: its Fast ends on the
// calendar's last day. The year after it is refused, with the reason; the
// fixed calendar still has it.
TEST(Observances, LastEquinoxYearEndsOnTheCalendarsLastDay) {
    const auto days = ObservancesOf(LastObservanceYear(kEquinox), kEquinox);
    EXPECT_EQ(LastObservanceYear(kEquinox), 508);
    EXPECT_EQ(days.back().kind, ObservanceKind::Fast);
    EXPECT_EQ(days.back().last, CivilDate(LastEquinoxDay()));
}

TEST(Observances, FirstYearPastTheEquinoxCalendarIsRefused) {
    try {
        ObservancesOf(509, kEquinox);
        ADD_FAILURE() << "509 BE was given in the equinox calendar";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "509 BE lies past the last year of the equinox calendar (508 BE)");
    }
    EXPECT_EQ(ObservancesOf(509, kFixed).front().first, Ymd(2352, 3, 21));
}

TEST(Observances, YearsOutsideTheCivilRangeAreRefused) {
    EXPECT_THROW(ObservancesOf(0, kFixed), std::out_of_range);
    EXPECT_THROW(ObservancesOf(kFirstObservanceYear - 1, kFixed), std::out_of_range);
    EXPECT_THROW(ObservancesOf(LastObservanceYear(kFixed) + 1, kFixed), std::out_of_range);
    EXPECT_NO_THROW(ObservancesOf(kFirstObservanceYear, kFixed));
    EXPECT_NO_THROW(ObservancesOf(LastObservanceYear(kFixed), kFixed));
}

// Every year of a calendar: 11 Holy Days, 19 Feasts and the two spans in date
// order, each Holy Day on its day, each Feast on the first of its month.
void CheckYear(BadiYear year, BadiCalendar calendar) {
    const auto days = ObservancesOf(year, calendar);
    ASSERT_EQ(days.size(), 31u) << "Naw-Rúz is also the Feast of Bahá";
    const bool byBadiDate = calendar == kEquinox && year >= 172;
    const int civilYear = days.front().first.Year();
    const CivilDate nawRuz = BadiToCivil(year, 1, 1, calendar);
    const CivilDate nextNawRuz(NawRuzOf(civilYear + 1, calendar));
    int feasts = 0;
    for (std::size_t i = 0; i < days.size(); ++i) {
        const Observance& day = days[i];
        if (i > 0) {
            EXPECT_LE(days[i - 1].first, day.first) << day.name;
        }
        EXPECT_EQ(day.badi, ToBadiDate(day.first, calendar)) << day.name;
        EXPECT_EQ(day.badi.year, year) << day.name;
        switch (day.kind) {
            case ObservanceKind::Feast:
                ++feasts;
                EXPECT_EQ(day.badi.day, 1);
                EXPECT_EQ(day.badi.month, feasts < 19 ? feasts : 20);
                break;
            case ObservanceKind::AyyamIHa:
                EXPECT_EQ(day.badi, (BadiDate{year, 19, 1}));
                EXPECT_EQ(days[i + 1].first.DaysSince(day.last), 1) << "the Fast follows Ayyám-i-Há";
                break;
            case ObservanceKind::Fast:
                EXPECT_EQ(day.badi, (BadiDate{year, 20, 1}));
                EXPECT_EQ(day.last.PlusDays(1), nextNawRuz);
                break;
            case ObservanceKind::HolyDay: {
                if (!day.alsoFeast.empty()) {
                    ++feasts;
                    EXPECT_EQ(day.name, "Naw-Rúz");
                    EXPECT_EQ(day.alsoFeast, "Feast of Bahá");
                    EXPECT_EQ(day.badi, (BadiDate{year, 1, 1}));
                    EXPECT_EQ(ListedName(day), "Naw-Rúz and the Feast of Bahá");
                }
                const auto rule = std::find_if(std::begin(kHolyDays), std::end(kHolyDays),
                                               [&](const HolyDayRow& r) { return r.name == day.name; });
                ASSERT_NE(rule, std::end(kHolyDays)) << day.name;
                EXPECT_EQ(day.workSuspended, rule->workSuspended);
                if (!byBadiDate) {
                    EXPECT_EQ(day.first, Ymd(civilYear, rule->civilMonth, rule->civilDay)) << day.name;
                } else if (rule->month != 0) {
                    EXPECT_EQ(day.badi, (BadiDate{year, static_cast<BadiMonth>(rule->month),
                                                  static_cast<BadiDay>(rule->day)}))
                        << day.name;
                } else {
                    // Eight lunations after the day of Naw-Rúz, plus one or two days.
                    const int after = day.first.DaysSince(nawRuz);
                    EXPECT_GE(after, 1 + 7 * 29 + 1) << day.name;
                    EXPECT_LE(after, 2 + 8 * 30 + 1) << day.name;
                    const auto bab = Named(days, "Birth of the Báb").first;
                    EXPECT_EQ(Named(days, "Birth of Bahá'u'lláh").first, bab.PlusDays(1));
                }
                break;
            }
        }
    }
    EXPECT_EQ(feasts, 19);
    EXPECT_EQ(days.front().first, nawRuz);
}

// Provisional is a property of each day: in 221 BE, the year that begins on
// the last published Naw-Rúz, only the days that hang on the next (computed)
// one are; every day after it is; the fixed calendar has none.
struct ProvisionalRow {
    const char* label;
    BadiYear year;
    BadiCalendar calendar;
    std::string_view name;
    bool provisional;
};

class Provisional : public ::testing::TestWithParam<ProvisionalRow> {};

TEST_P(Provisional, IsDecidedPerDay) {
    const ProvisionalRow row = GetParam();
    EXPECT_EQ(Named(ObservancesOf(row.year, row.calendar), row.name).provisional, row.provisional);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, Provisional,
    ::testing::Values(ProvisionalRow{"FeastOfAlaOf221ByTheEquinox", 221, kEquinox, "Feast of 'Alá", true},
                      ProvisionalRow{"TheFastOf221ByTheEquinox", 221, kEquinox, "The Fast", true},
                      ProvisionalRow{"AyyamIHaOf221EndsOnAComputedDay", 221, kEquinox, "Ayyám-i-Há", true},
                      ProvisionalRow{"FeastOfMulkOf221IsPublished", 221, kEquinox, "Feast of Mulk", false},
                      ProvisionalRow{"TwinBirthdayOf221IsPublished", 221, kEquinox, "Birth of the Báb", false},
                      ProvisionalRow{"FeastOfAlaOf220IsPublished", 220, kEquinox, "Feast of 'Alá", false},
                      ProvisionalRow{"NawRuzOf222ByTheEquinox", 222, kEquinox, "Naw-Rúz", true},
                      ProvisionalRow{"FeastOfAlaOf221Fixed", 221, kFixed, "Feast of 'Alá", false}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(Observances, ListingsSpellAyyamIHaAsItsObservance) {
    EXPECT_EQ(ListedMonthName(19), "Ayyám-i-Há");
    EXPECT_EQ(ListedMonthName(14), "Qawl");
    EXPECT_EQ(ListedBadiDate(BadiDate{183, 19, 1}), "1 Ayyám-i-Há 183");
}

TEST(Observances, EveryYearOfTheFixedCalendar) {
    for (int year = kFirstObservanceYear; year <= LastObservanceYear(kFixed); ++year) {
        if (year == 0) continue;
        SCOPED_TRACE(year);
        CheckYear(static_cast<BadiYear>(year), kFixed);
        if (::testing::Test::HasFailure()) return;
    }
}

TEST(Observances, EveryYearOfTheEquinoxCalendar) {
    for (int year = kFirstObservanceYear; year <= LastObservanceYear(kEquinox); ++year) {
        if (year == 0) continue;
        SCOPED_TRACE(year);
        CheckYear(static_cast<BadiYear>(year), kEquinox);
        if (::testing::Test::HasFailure()) return;
    }
}

}  // namespace
}  // namespace orvadel
