// SPDX-License-Identifier: GPL-3.0-or-later
// What the panel indicator shows of today, reckoned as the stamp and the
// listings reckon it, and the next moment that changes.
#pragma once

#include <QString>
#include <QStringList>
#include <filesystem>
#include <optional>

#include "calendar/day_start.h"
#include "interfaces/clock.h"
#include "interfaces/settings_store.h"

namespace orvadel {

struct IndicatorDay {
    // The stamp's text of this moment, as "orvadel --print" writes it; empty
    // when the clock lies outside the calendar (then `problem` says so).
    QString stamp;
    QString problem;
    int dayOfMonth = 0;      // the Badí' day of the month (1..19) the stamp writes; 0 without one
    QStringList todayLines;  // "orvadel --today", a line each
    // On a Holy Day or a Feast, a line each: its name, when it began and the
    // hour it is commemorated at, where a place is known.
    QStringList kept;
    // When either reckoning next turns to another day: a midnight on the
    // clocks of the user or of the place, or the sunset that ends the Badí'
    // day when the day begins at sunset, or on the eve of a Holy Day or a
    // Feast the minute it begins, which today's lines tell of. nullopt with
    // the clock out of range.
    std::optional<Instant> nextChange;
    QStringList warnings;  // damaged settings, one line each, for stderr
};

// The stamp reads "today" on the user's clock, or on the place's when the
// day begins at sunset; the listings on the place's (the stored place, else
// the time zone's city; compose/run_place.h). Both are followed here, so the
// title agrees with the stamp and the menu with "--today".
IndicatorDay ReadIndicatorDay(SettingsStore& store, const Clock& clock, const std::filesystem::path& tzdata);

}  // namespace orvadel
