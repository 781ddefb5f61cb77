// SPDX-License-Identifier: GPL-3.0-or-later
// The place a listing gives hours for, and how it writes them.
#pragma once

#include <QString>
#include <chrono>
#include <optional>

#include "astronomy/sunset.h"
#include "calendar/day_hours.h"
#include "calendar/day_start.h"

namespace orvadel {

// Handed down by the caller, which knows where the user is and whose clocks
// to read: the stored place or the zone's city, and the zone's offsets.
struct ListingPlace {
    std::optional<astro::Place> where;  // nullopt: no place known, the hours go by the clock alone
    QString name;                       // as the title names it: "Europe/London, 51.51° N 0.13° W"
    QString zone;                       // the zone whose clocks `offset` gives: "Europe/London"
    UtcOffsetAt offset;
    StandardOffsetAt standard;          // the same zone's standard time, for the hours kept by it
};

// `moment` to the nearest minute on the clocks of `offset`, a half minute
// rounding up: the one rounding of every hour the listings print and the
// calendar file writes, so that they agree to the minute. (Rounding the
// instant in UT instead, or half to even, parts from it in a zone of 45
// minutes whenever an hour falls on the half minute.)
std::chrono::local_seconds LocalMinute(Instant moment, const UtcOffsetAt& offset);

// The instant of that minute, to reckon lengths from the minutes as printed.
Instant MinuteInstant(Instant moment, const UtcOffsetAt& offset);

// "20:53": `moment` on the clocks of `offset`, to the nearest minute.
QString ClockTime(Instant moment, const UtcOffsetAt& offset);

// The civil date that the clocks show at `moment` once rounded as ClockTime rounds it.
std::chrono::sys_days ClockDate(Instant moment, const UtcOffsetAt& offset);

// "10 h 58 min".
QString Duration(std::chrono::seconds length);

// "12 h 26 min": from the minute of `from` to the minute of `to`, as printed.
QString DurationBetween(Instant from, Instant to, const UtcOffsetAt& offset);

// "at Europe/London, 51.51° N 0.13° W; hours on the clock of Europe/London":
// what a listing's title adds for its place.
QString PlaceInTitle(const ListingPlace& place);

}  // namespace orvadel
