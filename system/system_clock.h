// SPDX-License-Identifier: GPL-3.0-or-later
// The system clock in local time, and QLocale::system() for the date forms,
// which follows LC_ALL, LC_TIME and LANG.
#pragma once

#include "interfaces/clock.h"

namespace orvadel {

class SystemClock final : public Clock {
public:
    CivilDate Today() const override;
    QString ShortDate(CivilDate date) const override;
    QString LongDate(CivilDate date) const override;
    QString LongDateIn(CivilDate date, const QString& language) const override;
    // The system clock (which faketime moves); the offsets, standard time
    // (from tm_isdst) and the zone's name all from the C library's reading of
    // $TZ (or /etc/localtime), as Today() is; and the zone's place in
    // tzdata's tables.
    Instant Now() const override;
    std::chrono::seconds UtcOffsetAt(Instant moment) const override;
    std::chrono::seconds StandardOffsetAt(Instant moment) const override;
    QString ZoneId() const override;
    std::optional<astro::Place> ZonePlace() const override;
};

}  // namespace orvadel
