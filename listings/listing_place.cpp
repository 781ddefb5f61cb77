// SPDX-License-Identifier: GPL-3.0-or-later
#include "listings/listing_place.h"

#include "system/translation.h"

namespace orvadel {
namespace {

using std::chrono::minutes;

}  // namespace

// Almanacs round an hour to the nearest minute; so does every output here.
std::chrono::local_seconds LocalMinute(Instant moment, const UtcOffsetAt& offset) {
    const auto local = std::chrono::local_seconds{(moment + offset(moment)).time_since_epoch()};
    // Adding 30 seconds and flooring takes 20:52:30 to 20:53 and 20:52:29 to 20:52. Flooring,
    // unlike truncation, does the same for moments before 1970.
    return std::chrono::floor<minutes>(local + std::chrono::seconds{30});
}

Instant MinuteInstant(Instant moment, const UtcOffsetAt& offset) {
    // Takes off the same offset that LocalMinute added, the one in force at the unrounded moment.
    return Instant{LocalMinute(moment, offset).time_since_epoch()} - offset(moment);
}

QString ClockTime(Instant moment, const UtcOffsetAt& offset) {
    const auto local = LocalMinute(moment, offset);
    const auto sinceMidnight = local - std::chrono::floor<std::chrono::days>(local);
    const long long minute = std::chrono::duration_cast<minutes>(sinceMidnight).count();
    return QStringLiteral("%1:%2").arg(minute / 60, 2, 10, QLatin1Char('0')).arg(minute % 60, 2, 10, QLatin1Char('0'));
}

std::chrono::sys_days ClockDate(Instant moment, const UtcOffsetAt& offset) {
    // Rounding comes before the cut to a day: 23:59:40 already gives the next date, matching the
    // 00:00 that ClockTime prints.
    return std::chrono::sys_days{std::chrono::floor<std::chrono::days>(LocalMinute(moment, offset)).time_since_epoch()};
}

QString Duration(std::chrono::seconds length) {
    const long long minute = std::chrono::round<minutes>(length).count();
    return Translate("Listings", "%1 h %2 min").arg(minute / 60).arg(minute % 60, 2, 10, QLatin1Char('0'));
}

QString DurationBetween(Instant from, Instant to, const UtcOffsetAt& offset) {
    // From 20:52:40 to 21:10:20 gives 17 minutes, as 20:53 to 21:10 reads; the unrounded 17 min 40
    // s would give 18.
    return Duration(MinuteInstant(to, offset) - MinuteInstant(from, offset));
}

QString PlaceInTitle(const ListingPlace& place) {
    return Translate("Listings", "at %1; hours on the clock of %2").arg(place.name, place.zone);
}

}  // namespace orvadel
