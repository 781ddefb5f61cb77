// SPDX-License-Identifier: GPL-3.0-or-later
// Today's date and how the user's locale writes a date; for the day that
// begins at sunset, the instant and the local time zone as well.
#pragma once

#include <QString>
#include <chrono>
#include <optional>

#include "calendar/civil_date.h"
#include "calendar/day_start.h"
#include "astronomy/sunset.h"

namespace orvadel {

class Clock {
public:
    virtual ~Clock() = default;

    // The local calendar date. Throws std::out_of_range when the clock lies
    // outside the years 1 to 9999 that CivilDate covers.
    virtual CivilDate Today() const = 0;
    // The date in the user's short and long date forms.
    virtual QString ShortDate(CivilDate date) const = 0;
    virtual QString LongDate(CivilDate date) const = 0;
    // The long form in another language ("fa_IR", "ar"), for a date written
    // in that language's script; a clock that does not know the language
    // keeps the user's own long form.
    virtual QString LongDateIn(CivilDate date, const QString& /*language*/) const { return LongDate(date); }

    // A clock that knows only the date stands at its noon, keeps UT and is
    // nowhere in particular; the system clock overrides all five.
    // The instant now.
    virtual Instant Now() const { return Instant{Today().Days()} + std::chrono::hours{12}; }
    // How far the local clocks run ahead of UT at `moment`.
    virtual std::chrono::seconds UtcOffsetAt(Instant /*moment*/) const { return {}; }
    // How far the zone's standard time runs ahead of UT at `moment`, as the
    // zone itself says (system/standard_time.h); a clock without summer time
    // keeps its standard time all year.
    virtual std::chrono::seconds StandardOffsetAt(Instant moment) const { return UtcOffsetAt(moment); }
    // The local time zone's name, as tzdata spells it ("Europe/London").
    virtual QString ZoneId() const { return QStringLiteral("UTC"); }
    // Where that zone's principal city lies, when tzdata's tables say.
    virtual std::optional<astro::Place> ZonePlace() const { return std::nullopt; }
};

}  // namespace orvadel
