// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>
#include <optional>
#include <string>

#include "calendar/day_start.h"
#include "astronomy/sunset.h"

namespace orvadel {
namespace {

using std::chrono::days;
using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;
using std::chrono::sys_days;

sys_days Day(int year, unsigned month, unsigned day) {
    return sys_days{std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day}};
}

std::string Text(sys_days day) {
    const std::chrono::year_month_day ymd{day};
    return std::to_string(int{ymd.year()}) + "-" + std::to_string(unsigned{ymd.month()}) + "-" +
           std::to_string(unsigned{ymd.day()});
}

Instant At(int year, unsigned month, unsigned day, int hour, int minute, minutes offset) {
    return Instant{Day(year, month, day)} + hours{hour} + minutes{minute} - offset;
}

UtcOffsetAt Fixed(minutes offset) {
    return [offset](Instant) { return seconds{offset}; };
}

// Clocks that change from `before` to `after` at `change`.
UtcOffsetAt Switching(Instant change, minutes before, minutes after) {
    return [=](Instant moment) { return seconds{moment < change ? before : after}; };
}

constexpr astro::Place kLondon{51.5083, -0.1253};
constexpr astro::Place kNewYork{40.7142, -74.0064};
constexpr astro::Place kSydney{-33.8667, 151.2167};
constexpr astro::Place kReykjavik{64.15, -21.95};
constexpr astro::Place kTromso{69.6492, 18.9553};

constexpr long long kNoSunset = -1;

struct AlmanacRow {
    const char* name;
    astro::Place place;
    int offsetMinutes;  // the clocks' offset from UT at noon of the date
    int year;
    unsigned month;
    unsigned day;
    long long sunset;  // Unix seconds, or kNoSunset
};

// PyEphem's sunsets (tests/tools/sunset_almanac.py): the Sun's centre at
// −0.8333° as seen from the Earth's centre, the first setting after the
// transit nearest to 12:00 local time of the date.
constexpr AlmanacRow kAlmanac[] = {
    {"TehranEquinox", {35.6892, 51.389}, 210, 2026, 3, 20, 1774017957},  // 2026-03-20 18:15:57 +0330
    {"TehranSummer", {35.6892, 51.389}, 210, 2026, 6, 21, 1782057216},  // 2026-06-21 19:23:35 +0330
    {"LondonSummer", {51.5083, -0.1253}, 60, 2026, 6, 21, 1782073294},  // 2026-06-21 21:21:34 BST
    {"LondonWinter", {51.5083, -0.1253}, 0, 2026, 12, 11, 1797004282},  // 2026-12-11 15:51:21 GMT
    {"NewYorkClocksForward", {40.7142, -74.0064}, -240, 2026, 3, 8, 1773010511},  // 2026-03-08 18:55:11 EDT
    {"NewYorkWinter", {40.7142, -74.0064}, -300, 2026, 12, 11, 1797024518},  // 2026-12-11 16:28:38 EST
    {"SydneyBeforeClocksBack", {-33.8667, 151.2167}, 660, 2026, 4, 4, 1775288803},  // 2026-04-04 18:46:42 AEDT
    {"SydneyClocksBack", {-33.8667, 151.2167}, 600, 2026, 4, 5, 1775375124},  // 2026-04-05 17:45:23 AEST
    {"SydneyClocksForward", {-33.8667, 151.2167}, 660, 2026, 10, 4, 1791100786},  // 2026-10-04 18:59:45 AEDT
    {"QuitoMarch", {-0.22, -78.5125}, -300, 2026, 3, 20, 1774049081},  // 2026-03-20 18:24:40 -05
    {"QuitoNovember", {-0.22, -78.5125}, -300, 2026, 11, 3, 1793746878},  // 2026-11-03 18:01:18 -05
    {"Honolulu", {21.3069, -157.8583}, -600, 2026, 12, 11, 1797047440},  // 2026-12-11 17:50:39 HST
    {"ReykjavikMidsummer", {64.15, -21.95}, 0, 2026, 6, 21, 1782086649},  // 2026-06-22 00:04:08 GMT
    {"ReykjavikWinter", {64.15, -21.95}, 0, 2026, 12, 21, 1797866963},  // 2026-12-21 15:29:22 GMT
    {"TromsoPolarDay", {69.6492, 18.9553}, 120, 2026, 6, 21, kNoSunset},
    {"TromsoPolarNight", {69.6492, 18.9553}, 60, 2026, 12, 21, kNoSunset},
    {"TromsoSpring", {69.6492, 18.9553}, 120, 2026, 4, 10, 1775845613},  // 2026-04-10 20:26:52 CEST
    {"TromsoLastSunsetBeforePolarDay", {69.6492, 18.9553}, 120, 2026, 5, 17, 1779056925},  // 2026-05-18 00:28:44 CEST
    {"TromsoFirstPolarDay", {69.6492, 18.9553}, 120, 2026, 5, 18, kNoSunset},
    {"TromsoLastPolarDay", {69.6492, 18.9553}, 120, 2026, 7, 24, kNoSunset},
    {"TromsoFirstSunsetAfterPolarDay", {69.6492, 18.9553}, 120, 2026, 7, 25, 1785019053},  // 2026-07-26 00:37:33 CEST
    {"TromsoLastSunsetBeforePolarNight", {69.6492, 18.9553}, 60, 2026, 11, 27, 1795776135},  // 2026-11-27 11:42:14 CET
    {"TromsoFirstPolarNight", {69.6492, 18.9553}, 60, 2026, 11, 28, kNoSunset},
    {"Edge65Midsummer", {65.0, 25.47}, 180, 2026, 6, 21, 1782076868},  // 2026-06-22 00:21:07 EEST
    {"Edge65Midwinter", {65.0, 25.47}, 120, 2026, 12, 21, 1797854617},  // 2026-12-21 14:03:36 EET
    {"McMurdoSpring", {-77.85, 166.6667}, 720, 2026, 9, 20, 1789886581},  // 2026-09-20 18:43:00 NZST
    // Far from the present, where ΔT is minutes to hours and only its model for
    // the era puts the Sun in the right season.
    {"London1844Equinox", {51.5083, -0.1253}, -2, 1844, 3, 21, -3969236668},  // 1844-03-21 18:14:17 LMT
    {"NewYork1900Midsummer", {40.7142, -74.0064}, -300, 1900, 6, 21, -2194126174},  // 1900-06-21 19:30:25 EST
    {"Tehran2300Equinox", {35.6892, 51.389}, 210, 2300, 3, 20, 10420584324},  // 2300-03-20 18:15:23 +0330
    {"Sydney3000Winter", {-33.8667, 151.2167}, 600, 3000, 7, 1, 32519343600},  // 3000-07-01 17:00:00 AEST
};

std::optional<Instant> SunsetOf(const AlmanacRow& row) {
    const auto noon = LocalNoon(Day(row.year, row.month, row.day), Fixed(minutes{row.offsetMinutes}));
    const auto jd = astro::SunsetAfterTransitJdUt(JdOfInstant(noon), row.place);
    if (!jd) return std::nullopt;
    return InstantOfJd(*jd);
}

class SunsetAgainstAlmanac : public testing::TestWithParam<AlmanacRow> {};

TEST_P(SunsetAgainstAlmanac, WithinAMinuteOrPolarOnTheSameDays) {
    const AlmanacRow& row = GetParam();
    const auto sunset = SunsetOf(row);
    if (row.sunset == kNoSunset) {
        EXPECT_FALSE(sunset.has_value()) << "a sunset at " << sunset->time_since_epoch().count();
        return;
    }
    ASSERT_TRUE(sunset.has_value());
    EXPECT_NEAR(static_cast<double>(sunset->time_since_epoch().count()), static_cast<double>(row.sunset), 60.0);
}

INSTANTIATE_TEST_SUITE_P(Places, SunsetAgainstAlmanac, testing::ValuesIn(kAlmanac),
                         [](const auto& info) { return std::string(info.param.name); });

// The largest difference from the almanac in each band of latitude, printed
// as the figure to quote. Away from the poles the two agree to seconds; near
// a polar stretch the Sun sets at a grazing angle, where a thousandth of a
// degree in its place is several seconds of time.
TEST(SunsetAgainstAlmanac, LargestDifferenceByLatitude) {
    std::map<int, long long> largest;  // band of 30° from the equator -> seconds
    for (const AlmanacRow& row : kAlmanac) {
        const auto sunset = SunsetOf(row);
        if (row.sunset == kNoSunset || !sunset) continue;
        const int band = static_cast<int>(std::fabs(row.place.latitude)) / 30 * 30;
        const long long difference = std::llabs(sunset->time_since_epoch().count() - row.sunset);
        largest[band] = std::max(largest[band], difference);
    }
    for (const auto& [band, difference] : largest)
        std::cout << "latitude " << band << "-" << band + 30 << "°: largest difference " << difference << " s\n";
    EXPECT_LE(largest.at(0), 10);
    EXPECT_LE(largest.at(30), 10);
    EXPECT_LE(largest.at(60), 60);
}

struct LabelRow {
    const char* name;
    astro::Place place;
    UtcOffsetAt offset;
    Instant moment;
    sys_days label;
};

class DayLabel : public testing::TestWithParam<LabelRow> {};

TEST_P(DayLabel, IsTheDayThatHasBegun) {
    const LabelRow& row = GetParam();
    EXPECT_EQ(Text(BadiDayLabel(row.moment, row.place, row.offset)), Text(row.label));
}

const auto kNewYorkSpring = Switching(At(2026, 3, 8, 2, 0, minutes{-300}), minutes{-300}, minutes{-240});
const auto kSydneyAutumn = Switching(At(2026, 4, 5, 3, 0, minutes{660}), minutes{660}, minutes{600});
const auto kTromsoSummer = Fixed(minutes{120});
const auto kTromsoWinter = Fixed(minutes{60});
constexpr minutes kCest{120};
constexpr minutes kCet{60};
const Instant kLondonSunset{seconds{1797004282}};
const Instant kNewYorkSunset{seconds{1773010511}};
const Instant kSydneySunset{seconds{1775375124}};
const Instant kReykjavikSunset{seconds{1782086649}};
constexpr minutes kOne{1};

// The moments around sunset are the almanac's, not this code's own.
INSTANTIATE_TEST_SUITE_P(
    Moments, DayLabel,
    testing::Values(
        LabelRow{"LondonBeforeSunset", kLondon, Fixed(minutes{0}), kLondonSunset - kOne, Day(2026, 12, 11)},
        LabelRow{"LondonAfterSunset", kLondon, Fixed(minutes{0}), kLondonSunset + kOne, Day(2026, 12, 12)},
        LabelRow{"LondonBeforeMidnight", kLondon, Fixed(minutes{0}), At(2026, 12, 11, 23, 59, minutes{0}),
                 Day(2026, 12, 12)},
        LabelRow{"LondonAfterMidnight", kLondon, Fixed(minutes{0}), At(2026, 12, 12, 0, 1, minutes{0}),
                 Day(2026, 12, 12)},
        LabelRow{"NewYorkBeforeClocksGoForward", kNewYork, kNewYorkSpring, At(2026, 3, 8, 1, 59, minutes{-300}),
                 Day(2026, 3, 8)},
        LabelRow{"NewYorkClocksForwardBeforeSunset", kNewYork, kNewYorkSpring, kNewYorkSunset - kOne,
                 Day(2026, 3, 8)},
        LabelRow{"NewYorkClocksForwardAfterSunset", kNewYork, kNewYorkSpring, kNewYorkSunset + kOne,
                 Day(2026, 3, 9)},
        LabelRow{"SydneyClocksBackBeforeSunset", kSydney, kSydneyAutumn, kSydneySunset - kOne, Day(2026, 4, 5)},
        LabelRow{"SydneyClocksBackAfterSunset", kSydney, kSydneyAutumn, kSydneySunset + kOne, Day(2026, 4, 6)},
        // Reykjavík sets at 00:04 of 22 June: until then it is still the day of 21 June.
        LabelRow{"ReykjavikBeforeSunsetAfterMidnight", kReykjavik, Fixed(minutes{0}), kReykjavikSunset - kOne,
                 Day(2026, 6, 21)},
        LabelRow{"ReykjavikAfterSunsetAfterMidnight", kReykjavik, Fixed(minutes{0}), kReykjavikSunset + kOne,
                 Day(2026, 6, 22)},
        // The last sunset before the polar day is at 00:28:44 of 18 May, a
        // grazing one that the two reckonings place 25 s apart, hence two
        // minutes either side; the first polar day ends at 18:00, and so
        // does the last.
        LabelRow{"TromsoBeforeLastSunsetBeforePolarDay", kTromso, kTromsoSummer, At(2026, 5, 18, 0, 26, kCest),
                 Day(2026, 5, 17)},
        LabelRow{"TromsoAfterLastSunsetBeforePolarDay", kTromso, kTromsoSummer, At(2026, 5, 18, 0, 31, kCest),
                 Day(2026, 5, 18)},
        LabelRow{"TromsoFirstPolarDayBeforeSix", kTromso, kTromsoSummer, At(2026, 5, 18, 17, 59, kCest),
                 Day(2026, 5, 18)},
        LabelRow{"TromsoFirstPolarDayAfterSix", kTromso, kTromsoSummer, At(2026, 5, 18, 18, 1, kCest),
                 Day(2026, 5, 19)},
        LabelRow{"TromsoLastPolarDayBeforeSix", kTromso, kTromsoSummer, At(2026, 7, 24, 17, 59, kCest),
                 Day(2026, 7, 24)},
        LabelRow{"TromsoLastPolarDayAfterSix", kTromso, kTromsoSummer, At(2026, 7, 24, 18, 1, kCest),
                 Day(2026, 7, 25)},
        // After the polar day the first sunset, at 00:37:33 of 26 July and
        // grazing too, ends the long day of 25 July.
        LabelRow{"TromsoBeforeFirstSunsetAfterPolarDay", kTromso, kTromsoSummer, At(2026, 7, 26, 0, 35, kCest),
                 Day(2026, 7, 25)},
        LabelRow{"TromsoAfterFirstSunsetAfterPolarDay", kTromso, kTromsoSummer, At(2026, 7, 26, 0, 40, kCest),
                 Day(2026, 7, 26)},
        // The last Sun before the polar night sets at 11:42, barely after its
        // noon; the first day of the night ends at 18:00.
        LabelRow{"TromsoAfterLastSunsetBeforePolarNight", kTromso, kTromsoWinter, At(2026, 11, 27, 11, 43, kCet),
                 Day(2026, 11, 28)},
        LabelRow{"TromsoFirstPolarNightBeforeSix", kTromso, kTromsoWinter, At(2026, 11, 28, 17, 59, kCet),
                 Day(2026, 11, 28)},
        LabelRow{"TromsoFirstPolarNightAfterSix", kTromso, kTromsoWinter, At(2026, 11, 28, 18, 1, kCet),
                 Day(2026, 11, 29)}),
    [](const auto& info) { return std::string(info.param.name); });

struct LocalRow {
    const char* name;
    UtcOffsetAt offset;
    int year;
    unsigned month;
    unsigned day;
    int hour;
    int minute;
    Instant expected;
};

class LocalTime : public testing::TestWithParam<LocalRow> {};

// The typed civil date is the civil date of the instant, gap or no gap.
TEST_P(LocalTime, IsTheInstantTheClocksShow) {
    const LocalRow& row = GetParam();
    const auto clock = std::chrono::local_days{Day(row.year, row.month, row.day).time_since_epoch()} +
                       hours{row.hour} + minutes{row.minute};
    const Instant instant = InstantOfLocal(clock, row.offset);
    EXPECT_EQ(instant.time_since_epoch().count(), row.expected.time_since_epoch().count());
    EXPECT_EQ(Text(CivilDateAt(instant, row.offset)), Text(Day(row.year, row.month, row.day)));
}

// Santiago, Havana and São Paulo have put their clocks forward at midnight,
// skipping the first hour of the day.
const auto kSantiagoSpring = Switching(At(2026, 9, 6, 0, 0, minutes{-240}), minutes{-240}, minutes{-180});
const auto kHavanaSpring = Switching(At(2026, 3, 8, 0, 0, minutes{-300}), minutes{-300}, minutes{-240});
const auto kNewYorkAutumn = Switching(At(2026, 11, 1, 2, 0, minutes{-240}), minutes{-240}, minutes{-300});
const auto kLondonSpring = Switching(At(2026, 3, 29, 1, 0, minutes{0}), minutes{0}, minutes{60});

INSTANTIATE_TEST_SUITE_P(
    Clocks, LocalTime,
    testing::Values(
        LocalRow{"Plain", Fixed(minutes{210}), 2026, 3, 20, 18, 15, At(2026, 3, 20, 18, 15, minutes{210})},
        LocalRow{"JustBeforeAGap", kNewYorkSpring, 2026, 3, 8, 1, 59, At(2026, 3, 8, 1, 59, minutes{-300})},
        LocalRow{"JustAfterAGap", kNewYorkSpring, 2026, 3, 8, 3, 0, At(2026, 3, 8, 3, 0, minutes{-240})},
        // Inside a gap: as far past it as typed into it, by the offset before it.
        LocalRow{"InTheNewYorkGap", kNewYorkSpring, 2026, 3, 8, 2, 30, At(2026, 3, 8, 3, 30, minutes{-240})},
        LocalRow{"InTheLondonGap", kLondonSpring, 2026, 3, 29, 1, 30, At(2026, 3, 29, 2, 30, minutes{60})},
        LocalRow{"InTheSantiagoGapAtMidnight", kSantiagoSpring, 2026, 9, 6, 0, 30,
                 At(2026, 9, 6, 1, 30, minutes{-180})},
        LocalRow{"SantiagoMidnightItself", kSantiagoSpring, 2026, 9, 6, 0, 0, At(2026, 9, 6, 1, 0, minutes{-180})},
        LocalRow{"InTheHavanaGapAtMidnight", kHavanaSpring, 2026, 3, 8, 0, 59, At(2026, 3, 8, 1, 59, minutes{-240})},
        // A repeated hour: the earlier reading west of Greenwich, the later east.
        LocalRow{"RepeatedInNewYork", kNewYorkAutumn, 2026, 11, 1, 1, 30, At(2026, 11, 1, 1, 30, minutes{-240})},
        LocalRow{"RepeatedInSydney", kSydneyAutumn, 2026, 4, 5, 2, 30, At(2026, 4, 5, 2, 30, minutes{600})}),
    [](const auto& info) { return std::string(info.param.name); });

struct RunRow {
    const char* name;
    astro::Place place;
    UtcOffsetAt offset;
    sys_days first;
};

class DayEnds : public testing::TestWithParam<RunRow> {};

// Over two months, taking in changes of the clocks and the edges of a polar
// stretch, every civil date has one end, later than the one before, between
// its own midnight and the next noon; and the label turns exactly at each end.
TEST_P(DayEnds, OnePerCivilDateInOrder) {
    const RunRow& row = GetParam();
    Instant previous = BadiDayEnd(row.first - days{1}, row.place, row.offset).at;
    for (sys_days day = row.first; day < row.first + days{61}; day += days{1}) {
        const DayEnd end = BadiDayEnd(day, row.place, row.offset);
        EXPECT_GT(end.at, previous);
        EXPECT_GT(end.at, Instant{day} - row.offset(Instant{day}));  // after the civil date's midnight
        EXPECT_LT(end.at, LocalNoon(day + days{1}, row.offset));
        EXPECT_EQ(Text(BadiDayLabel(end.at, row.place, row.offset)), Text(day));
        EXPECT_EQ(Text(BadiDayLabel(end.at + seconds{1}, row.place, row.offset)), Text(day + days{1}));
        previous = end.at;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Stretches, DayEnds,
    testing::Values(RunRow{"NewYorkSpring", kNewYork, kNewYorkSpring, Day(2026, 2, 20)},
                    RunRow{"SydneyAutumn", kSydney, kSydneyAutumn, Day(2026, 3, 10)},
                    RunRow{"TromsoIntoPolarDay", kTromso, kTromsoSummer, Day(2026, 4, 25)},
                    RunRow{"TromsoOutOfPolarDay", kTromso, kTromsoSummer, Day(2026, 7, 1)},
                    RunRow{"TromsoIntoPolarNight", kTromso, kTromsoWinter, Day(2026, 11, 1)},
                    RunRow{"ReykjavikMidsummer", kReykjavik, Fixed(minutes{0}), Day(2026, 5, 20)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DayEnd, FallsBackToSixInTheEveningOnlyWhereTheSunStaysUpOrDown) {
    EXPECT_FALSE(BadiDayEnd(Day(2026, 6, 21), kTromso, kTromsoSummer).bySunset);
    EXPECT_EQ(BadiDayEnd(Day(2026, 6, 21), kTromso, kTromsoSummer).at, At(2026, 6, 21, 18, 0, kCest));
    EXPECT_FALSE(BadiDayEnd(Day(2026, 12, 21), kTromso, kTromsoWinter).bySunset);
    EXPECT_EQ(BadiDayEnd(Day(2026, 12, 21), kTromso, kTromsoWinter).at, At(2026, 12, 21, 18, 0, kCet));
    EXPECT_TRUE(BadiDayEnd(Day(2026, 6, 21), kReykjavik, Fixed(minutes{0})).bySunset);
}

}  // namespace
}  // namespace orvadel
