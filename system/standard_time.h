// SPDX-License-Identifier: GPL-3.0-or-later
// A time zone's standard time at an instant, read from the zone's own flags
// rather than guessed from its offsets.
#pragma once

#include <chrono>
#include <functional>

#include "calendar/day_start.h"

namespace orvadel {

// What a zone's clocks show at an instant: their offset from UT, and whether
// the zone calls that time daylight saving (glibc's tm_isdst, or
// QTimeZone::isDaylightTime).
struct ZoneReading {
    std::chrono::seconds offset;
    bool daylight;
};

using ZoneReadingAt = std::function<ZoneReading(Instant)>;

// How far the zone's standard time runs ahead of UT at `moment`.
//
// Mostly the offset of the nearest time the zone does not flag as daylight
// saving: the moment's own, or, in summer time, the one the clocks come back
// to. So a month of clocks put back in Ramadan (Casablanca) leaves the usual
// time standard, and a zone whose standard changes within a year
// (Volgograd) has the standard of the day.
//
// One exception, as people there reckon it: a zone whose flagged time lies
// behind its unflagged one for a season of the year (three or more of the
// months' middles) keeps a winter time that its law calls standard and its
// summer time the other way round (Dublin). Its winter is taken as standard,
// as for the rest of Europe's clocks.
std::chrono::seconds StandardOffsetOf(Instant moment, const ZoneReadingAt& read);

}  // namespace orvadel
