// SPDX-License-Identifier: GPL-3.0-or-later
// Another clock's instant, read on the clocks of a chosen time zone: a run
// reckoned at a city keeps that city's date and hours.
#pragma once

#include <QTimeZone>

#include "interfaces/clock.h"

namespace orvadel {

class ZoneClock final : public Clock {
public:
    // `zone` must be available (QTimeZone::isTimeZoneIdAvailable); `place`
    // is where the zone is reckoned, the chosen city.
    ZoneClock(const Clock& base, const QString& zone, astro::Place place);

    CivilDate Today() const override;
    QString ShortDate(CivilDate date) const override { return base_.ShortDate(date); }
    QString LongDate(CivilDate date) const override { return base_.LongDate(date); }
    QString LongDateIn(CivilDate date, const QString& language) const override {
        return base_.LongDateIn(date, language);
    }
    Instant Now() const override { return base_.Now(); }
    std::chrono::seconds UtcOffsetAt(Instant moment) const override;
    std::chrono::seconds StandardOffsetAt(Instant moment) const override;
    QString ZoneId() const override { return zoneId_; }
    std::optional<astro::Place> ZonePlace() const override { return place_; }

private:
    const Clock& base_;
    QString zoneId_;
    QTimeZone zone_;
    astro::Place place_;
};

}  // namespace orvadel
