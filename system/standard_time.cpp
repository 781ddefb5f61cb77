// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/standard_time.h"

#include <array>
#include <cstdlib>
#include <limits>
#include <optional>

namespace orvadel {
namespace {

using std::chrono::days;
using std::chrono::hours;
using std::chrono::sys_days;

// How far to look for a time without the flag, in years either way, before
// taking the moment's own offset: no zone has kept summer time longer
// (Britain's wartime clocks went six years without going back).
constexpr int kYearsSought = 8;

struct Sample {
    Instant at;
    ZoneReading reading;
};

// The zone at noon UT of the 15th of each month of `year`.
std::array<Sample, 12> MonthsOf(std::chrono::year year, const ZoneReadingAt& read) {
    std::array<Sample, 12> months{};
    for (unsigned month = 1; month <= 12; ++month) {
        const Instant at = sys_days{year / std::chrono::month{month} / 15} + hours{12};
        months[month - 1] = {at, read(at)};
    }
    return months;
}

// The offset of the unflagged sample nearest `moment`, if any.
std::optional<std::chrono::seconds> NearestUnflagged(Instant moment, const std::array<Sample, 12>& months) {
    std::optional<std::chrono::seconds> nearest;
    auto distance = std::numeric_limits<long long>::max();
    for (const Sample& month : months) {
        if (month.reading.daylight) continue;
        const long long apart = std::llabs((month.at - moment).count());
        if (apart < distance) {
            distance = apart;
            nearest = month.reading.offset;
        }
    }
    return nearest;
}

}  // namespace

std::chrono::seconds StandardOffsetOf(Instant moment, const ZoneReadingAt& read) {
    const ZoneReading now = read(moment);
    const std::chrono::year year = std::chrono::year_month_day{std::chrono::floor<days>(moment)}.year();
    const std::array<Sample, 12> months = MonthsOf(year, read);

    // A winter time: flagged months behind the year's unflagged offsets.
    std::optional<std::chrono::seconds> unflagged;
    for (const Sample& month : months)
        if (!month.reading.daylight && (!unflagged || month.reading.offset < *unflagged)) unflagged = month.reading.offset;
    int behind = 0;
    std::optional<std::chrono::seconds> winter;
    for (const Sample& month : months) {
        if (!month.reading.daylight || !unflagged || month.reading.offset >= *unflagged) continue;
        ++behind;
        if (!winter || month.reading.offset < *winter) winter = month.reading.offset;
    }
    if (behind >= 3) return now.daylight ? now.offset : *winter;

    if (!now.daylight) return now.offset;
    if (const auto nearest = NearestUnflagged(moment, months)) return *nearest;
    for (int away = 1; away <= kYearsSought; ++away)
        for (const int sign : {-1, 1}) {
            const int other = int{year} + sign * away;
            if (other < 1 || other > 9999) continue;
            if (const auto nearest = NearestUnflagged(moment, MonthsOf(std::chrono::year{other}, read))) return *nearest;
        }
    return now.offset;
}

}  // namespace orvadel
