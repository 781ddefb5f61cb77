// SPDX-License-Identifier: GPL-3.0-or-later
// The notices the indicator gives: when each Holy Day and Feast begins at
// the user's place (and the chosen time before), and during the Fast, when
// asked, each sunrise and sunset. Every hour is the one the listings print.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "calendar/badi_calendar.h"
#include "calendar/civil_date.h"
#include "compose/settings.h"
#include "listings/listing_place.h"

namespace orvadel {

struct NoticePlan {
    NoticeSettings notices;
    BadiCalendar calendar = BadiCalendar::Equinox;
    // Where the days begin and whose clock the hours are read on. Without
    // `where` (no place known) a day begins at 18:00 on the eve, as the
    // listings and the calendar file's alarms reckon it.
    ListingPlace place;
};

enum class NoticeKind : std::uint8_t {
    Ahead,    // the chosen time before a day begins
    Begins,   // a Holy Day or a Feast begins
    Sunrise,  // a day of the Fast: its fast begins
    Sunset,   // and ends
};

struct PlannedNotice {
    NoticeKind kind;
    CivilDate day;  // the day's label: the Holy Day, the Feast, the day of the Fast
    std::chrono::minutes ahead{0};  // Ahead: how long before the day begins
    Instant at;     // when it is due: the minute the listings print, less `ahead`
    // When it lapses if not given by then: a day's notice while the day
    // runs, the one ahead until the day begins, the Fast's until its next hour.
    Instant until;
    Instant hour;   // the minute it tells of (the day's start, the sunrise, the sunset)
    QString summary;
    // The body, for any Ahead notice, still needs the moment it is given: see NoticeBody.
    QString body;
    // The Holy Day's or Feast's UID in the calendar file; empty for the
    // Fast's hours, one of each a day. A Holy Day and a Feast can begin
    // together (the Birth of the Báb on the first of 'Ilm), so the date alone
    // does not tell their notices apart.
    QString observance;

    // What identifies it in the record of notices given:
    // "begins 2026-05-23 183-declaration-of-the-bab@orvadel.org",
    // "ahead 2026-05-23 60 183-declaration-of-the-bab@orvadel.org", "sunrise 2026-03-02".
    QString Key() const;
};

// Every notice whose `at` lies in [from, to), in order of `at`. Years the
// calendar does not cover have none.
std::vector<PlannedNotice> NoticesBetween(const NoticePlan& plan, Instant from, Instant to);

// The first notice due strictly after `after`, looking a year and a half
// ahead; nullopt when the calendar has none there (notices all off, or the
// clock past the calendar's last year).
std::optional<PlannedNotice> NextNoticeAfter(const NoticePlan& plan, Instant after);

// The text of `notice` given at `now`: one ahead of its day says how far
// ahead it is as it is given, which is later than planned after a sleep.
QString NoticeBody(const PlannedNotice& notice, const NoticePlan& plan, Instant now);

}  // namespace orvadel
