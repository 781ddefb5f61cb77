// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>
#include <tuple>
#include <optional>
#include <string>

#include "calendar/day_hours.h"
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

constexpr long long kNone = -1;  // no sunset, or no sunrise

struct AlmanacRow {
    const char* name;
    astro::Place place;
    int offsetMinutes;  // the clocks' offset from UT at noon of the date
    int year;
    unsigned month;
    unsigned day;
    long long sunset;   // Unix seconds, or kNone
    long long sunrise;  // Unix seconds, or kNone
};

// PyEphem's sunsets and sunrises (tests/tools/sunset_almanac.py): the Sun's
// centre at −0.8333° as seen from the Earth's centre, the first setting after
// the transit nearest to 12:00 local time of the date and the last rising
// before it.
constexpr AlmanacRow kAlmanac[] = {
    {"TehranEquinox", {35.6892, 51.389}, 210, 2026, 3, 20, 1774017957, 1773974308},  // set 2026-03-20 18:15:57 +0330, rose 2026-03-20 06:08:27 +0330
    {"TehranSummer", {35.6892, 51.389}, 210, 2026, 6, 21, 1782057216, 1782004732},  // set 2026-06-21 19:23:35 +0330, rose 2026-06-21 04:48:52 +0330
    {"LondonSummer", {51.5083, -0.1253}, 60, 2026, 6, 21, 1782073294, 1782013384},  // set 2026-06-21 21:21:34 BST, rose 2026-06-21 04:43:03 BST
    {"LondonWinter", {51.5083, -0.1253}, 0, 2026, 12, 11, 1797004282, 1796975755},  // set 2026-12-11 15:51:21 GMT, rose 2026-12-11 07:55:55 GMT
    {"NewYorkClocksForward", {40.7142, -74.0064}, -240, 2026, 3, 8, 1773010511, 1772968732},  // set 2026-03-08 18:55:11 EDT, rose 2026-03-08 07:18:52 EDT
    {"NewYorkWinter", {40.7142, -74.0064}, -300, 2026, 12, 11, 1797024518, 1796990996},  // set 2026-12-11 16:28:38 EST, rose 2026-12-11 07:09:56 EST
    {"SydneyBeforeClocksBack", {-33.8667, 151.2167}, 660, 2026, 4, 4, 1775288803, 1775246952},  // set 2026-04-04 18:46:42 AEDT, rose 2026-04-04 07:09:11 AEDT
    {"SydneyClocksBack", {-33.8667, 151.2167}, 600, 2026, 4, 5, 1775375124, 1775333396},  // set 2026-04-05 17:45:23 AEST, rose 2026-04-05 06:09:56 AEST
    {"SydneyClocksForward", {-33.8667, 151.2167}, 660, 2026, 10, 4, 1791100786, 1791055724},  // set 2026-10-04 18:59:45 AEDT, rose 2026-10-04 06:28:43 AEDT
    {"LondonClocksForward", {51.5083, -0.1253}, 60, 2026, 3, 29, 1774808921, 1774762971},  // set 2026-03-29 19:28:40 BST, rose 2026-03-29 06:42:50 BST
    {"LondonClocksBack", {51.5083, -0.1253}, 0, 2026, 10, 25, 1792946806, 1792910497},  // set 2026-10-25 16:46:45 GMT, rose 2026-10-25 06:41:37 GMT
    {"LondonFast", {51.5083, -0.1253}, 0, 2027, 3, 2, 1804009322, 1803969849},  // set 2027-03-02 17:42:02 GMT, rose 2027-03-02 06:44:09 GMT
    {"NewYorkClocksBack", {40.7142, -74.0064}, -300, 2026, 11, 1, 1793569934, 1793532386},  // set 2026-11-01 16:52:14 EST, rose 2026-11-01 06:26:26 EST
    {"MumbaiFast", {19.0728, 72.8826}, 330, 2027, 3, 10, 1804684601, 1804641676},  // set 2027-03-10 18:46:40 IST, rose 2027-03-10 06:51:15 IST
    {"HelsinkiSixtyFast", {60.1692, 24.9402}, 120, 2027, 3, 19, 1805473890, 1805430363},  // set 2027-03-19 18:31:30 EET, rose 2027-03-19 06:26:02 EET
    {"HelsinkiSixtyMidsummer", {60.1692, 24.9402}, 180, 2026, 6, 21, 1782071405, 1782003240},  // set 2026-06-21 22:50:04 EEST, rose 2026-06-21 03:54:00 EEST
    {"QuitoMarch", {-0.22, -78.5125}, -300, 2026, 3, 20, 1774049081, 1774005490},  // set 2026-03-20 18:24:40 -05, rose 2026-03-20 06:18:09 -05
    {"QuitoNovember", {-0.22, -78.5125}, -300, 2026, 11, 3, 1793746878, 1793703235},  // set 2026-11-03 18:01:18 -05, rose 2026-11-03 05:53:54 -05
    {"Honolulu", {21.3069, -157.8583}, -600, 2026, 12, 11, 1797047440, 1797008340},  // set 2026-12-11 17:50:39 HST, rose 2026-12-11 06:59:00 HST
    {"ReykjavikMidsummer", {64.15, -21.95}, 0, 2026, 6, 21, 1782086649, 1782010505},  // set 2026-06-22 00:04:08 GMT, rose 2026-06-21 02:55:04 GMT
    {"ReykjavikWinter", {64.15, -21.95}, 0, 2026, 12, 21, 1797866963, 1797852144},  // set 2026-12-21 15:29:22 GMT, rose 2026-12-21 11:22:23 GMT
    {"TromsoPolarDay", {69.6492, 18.9553}, 120, 2026, 6, 21, kNone, kNone},
    {"TromsoPolarNight", {69.6492, 18.9553}, 60, 2026, 12, 21, kNone, kNone},
    {"TromsoSpring", {69.6492, 18.9553}, 120, 2026, 4, 10, 1775845613, 1775790415},  // set 2026-04-10 20:26:52 CEST, rose 2026-04-10 05:06:55 CEST
    {"TromsoLastSunsetBeforePolarDay", {69.6492, 18.9553}, 120, 2026, 5, 17, 1779056925, 1778973439},  // set 2026-05-18 00:28:44 CEST, rose 2026-05-17 01:17:18 CEST
    {"TromsoFirstPolarDay", {69.6492, 18.9553}, 120, 2026, 5, 18, kNone, 1779058293},  // rose 2026-05-18 00:51:33 CEST
    {"TromsoLastPolarDay", {69.6492, 18.9553}, 120, 2026, 7, 24, kNone, kNone},
    {"TromsoFirstSunsetAfterPolarDay", {69.6492, 18.9553}, 120, 2026, 7, 25, 1785019053, kNone},  // set 2026-07-26 00:37:33 CEST
    {"TromsoLastSunsetBeforePolarNight", {69.6492, 18.9553}, 60, 2026, 11, 27, 1795776135, 1795774834},  // set 2026-11-27 11:42:14 CET, rose 2026-11-27 11:20:33 CET
    {"TromsoFirstPolarNight", {69.6492, 18.9553}, 60, 2026, 11, 28, kNone, kNone},
    {"Edge65Midsummer", {65.0, 25.47}, 180, 2026, 6, 21, 1782076868, 1781997522},  // set 2026-06-22 00:21:07 EEST, rose 2026-06-21 02:18:41 EEST
    {"Edge65Midwinter", {65.0, 25.47}, 120, 2026, 12, 21, 1797854617, 1797841721},  // set 2026-12-21 14:03:36 EET, rose 2026-12-21 10:28:40 EET
    {"McMurdoSpring", {-77.85, 166.6667}, 720, 2026, 9, 20, 1789886581, 1789844064},  // set 2026-09-20 18:43:00 NZST, rose 2026-09-20 06:54:24 NZST
    // Far from the present, where ΔT is minutes to hours and only its model for
    // the era puts the Sun in the right season.
    {"London1844Equinox", {51.5083, -0.1253}, -2, 1844, 3, 21, -3969236668, -3969280742},  // set 1844-03-21 18:14:17 LMT, rose 1844-03-21 05:59:43 LMT
    {"NewYork1900Midsummer", {40.7142, -74.0064}, -300, 1900, 6, 21, -2194126174, -2194180527},  // set 1900-06-21 19:30:25 EST, rose 1900-06-21 04:24:33 EST
    {"Tehran2300Equinox", {35.6892, 51.389}, 210, 2300, 3, 20, 10420584324, 10420540731},  // set 2300-03-20 18:15:23 +0330, rose 2300-03-20 06:08:50 +0330
    {"Sydney3000Winter", {-33.8667, 151.2167}, 600, 3000, 7, 1, 32519343600, 32519307770},  // set 3000-07-01 17:00:00 AEST, rose 3000-07-01 07:02:49 AEST
};

enum class Crossing { Sunset, Sunrise };

std::optional<Instant> CrossingOf(const AlmanacRow& row, Crossing crossing) {
    const auto noon = LocalNoon(Day(row.year, row.month, row.day), Fixed(minutes{row.offsetMinutes}));
    const auto jd = crossing == Crossing::Sunset ? astro::SunsetAfterTransitJdUt(JdOfInstant(noon), row.place)
                                                 : astro::SunriseBeforeTransitJdUt(JdOfInstant(noon), row.place);
    if (!jd) return std::nullopt;
    return InstantOfJd(*jd);
}

class SunsetAgainstAlmanac : public testing::TestWithParam<AlmanacRow> {};

TEST_P(SunsetAgainstAlmanac, WithinAMinuteOrPolarOnTheSameDays) {
    const AlmanacRow& row = GetParam();
    for (const auto& [crossing, expected, word] : {std::tuple{Crossing::Sunset, row.sunset, "sunset"},
                                                   std::tuple{Crossing::Sunrise, row.sunrise, "sunrise"}}) {
        const auto computed = CrossingOf(row, crossing);
        if (expected == kNone) {
            EXPECT_FALSE(computed.has_value()) << "a " << word << " at " << computed->time_since_epoch().count();
            continue;
        }
        ASSERT_TRUE(computed.has_value()) << "no " << word;
        EXPECT_NEAR(static_cast<double>(computed->time_since_epoch().count()), static_cast<double>(expected), 60.0)
            << word;
    }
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
        for (const auto& [crossing, expected] :
             {std::pair{Crossing::Sunset, row.sunset}, std::pair{Crossing::Sunrise, row.sunrise}}) {
            const auto computed = CrossingOf(row, crossing);
            if (expected == kNone || !computed) continue;
            const int band = static_cast<int>(std::fabs(row.place.latitude)) / 30 * 30;
            const long long difference = std::llabs(computed->time_since_epoch().count() - expected);
            largest[band] = std::max(largest[band], difference);
        }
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

// At 85° S the Sun first sets again on 10 March 2027, late in the evening,
// without having risen that day: the Fast's sunset is that real one, the
// day's end, and only the sunrise is the clock's.
TEST(FastingHours, KeepEachRealHourOnADayWithoutASunrise) {
    const astro::Place south{-85.0, 0.0};
    const FastingHours hours = FastingHoursOf(Day(2027, 3, 10), south, Fixed(minutes{0}));
    EXPECT_TRUE(hours.sunriseByClock);
    EXPECT_EQ(hours.sunrise, At(2027, 3, 10, 6, 0, minutes{0}));
    EXPECT_FALSE(hours.sunsetByClock);
    EXPECT_EQ(hours.sunset, BadiDayEnd(Day(2027, 3, 10), south, Fixed(minutes{0})).at);
    EXPECT_GT(hours.sunset, At(2027, 3, 10, 22, 0, minutes{0}));
    const FastingHours before = FastingHoursOf(Day(2027, 3, 9), south, Fixed(minutes{0}));
    EXPECT_TRUE(before.sunriseByClock && before.sunsetByClock);
}

}  // namespace
}  // namespace orvadel
