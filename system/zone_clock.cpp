// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/zone_clock.h"

#include <QDateTime>

#include "system/standard_time.h"

namespace orvadel {

// Keeps only a reference to `base`, which must outlive this clock.
ZoneClock::ZoneClock(const Clock& base, const QString& zone, astro::Place place)
    : base_(base), zoneId_(zone), zone_(zone.toUtf8()), place_(place) {}

// Reckoned from the base clock's instant with this zone's offset, not from its Today(): 23:30 UTC
// is already the next day at +01:00.
CivilDate ZoneClock::Today() const { return CivilDate(CivilDateAt(Now(), [this](Instant moment) {
    return UtcOffsetAt(moment);
})); }

// Seconds east of UTC, with summer time included when in force at `moment`.
std::chrono::seconds ZoneClock::UtcOffsetAt(Instant moment) const {
    const QDateTime at = QDateTime::fromSecsSinceEpoch(moment.time_since_epoch().count(), Qt::UTC);
    return std::chrono::seconds{zone_.offsetFromUtc(at)};
}

}  // namespace orvadel

namespace orvadel {

// The zone's own flags, as QTimeZone reads them from tzdata, under the same
// reading of them as the system clock's.
std::chrono::seconds ZoneClock::StandardOffsetAt(Instant moment) const {
    return StandardOffsetOf(moment, [this](Instant at) {
        const QDateTime when = QDateTime::fromSecsSinceEpoch(at.time_since_epoch().count(), Qt::UTC);
        return ZoneReading{std::chrono::seconds{zone_.offsetFromUtc(when)}, zone_.isDaylightTime(when)};
    });
}

}  // namespace orvadel
