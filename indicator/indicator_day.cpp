// SPDX-License-Identifier: GPL-3.0-or-later
#include "indicator/indicator_day.h"

#include <algorithm>
#include <stdexcept>
#include <variant>
#include <vector>

#include "calendar/day_hours.h"
#include "calendar/observances.h"
#include "compose/compose.h"
#include "compose/run_place.h"
#include "compose/settings.h"
#include "compose/sunset_start.h"
#include "listings/day_hours_text.h"
#include "listings/listing_names.h"
#include "listings/stored_place.h"
#include "listings/today_block.h"
#include "stamp/stamp.h"
#include "system/translation.h"

namespace orvadel {
namespace {

// The first instant of the civil date after the one `clock` shows at `now`.
Instant NextMidnight(Instant now, const Clock& clock) {
    const UtcOffsetAt offset = OffsetsOf(clock);
    const auto tomorrow = CivilDateAt(now, offset) + std::chrono::days{1};
    return InstantOfLocal(std::chrono::local_seconds{tomorrow.time_since_epoch()}, offset);
}

QStringList KeptLines(CivilDate today, BadiCalendar calendar, const std::optional<ListingPlace>& place) {
    QStringList lines;
    const BadiDate date = ToBadiDate(today, calendar);
    for (const Observance& day : ObservancesOf(date.year, calendar)) {
        if (today < day.first || today > day.last) continue;
        if (day.kind != ObservanceKind::HolyDay && day.kind != ObservanceKind::Feast) continue;
        QString line = ObservanceTitle(day);
        if (place) {
            line = Translate("Indicator", "%1, %2").arg(line, DayBeginsText(day.first, *place));
            const QString hour = CommemorationText(day, *place);
            if (!hour.isEmpty()) line = Translate("Indicator", "%1; commemorated %2").arg(line, hour);
        }
        lines << line;
    }
    return lines;
}

// On the eve of a Holy Day or a Feast, with the date turning at midnight,
// the minute the menu's line turns from "begins tonight" to "began" (the
// minute --today prints); nullopt on any other day.
std::optional<Instant> EveBeginning(CivilDate today, BadiCalendar calendar, const ListingPlace& place) {
    const CivilDate tomorrow = today.PlusDays(1);
    std::vector<Observance> days;
    try {
        days = ObservancesOf(ToBadiDate(tomorrow, calendar).year, calendar);
    } catch (const std::out_of_range&) {
        return std::nullopt;  // past the calendar's last year: today's lines name no next day
    }
    for (const Observance& day : days) {
        if (day.first != tomorrow || (day.kind != ObservanceKind::HolyDay && day.kind != ObservanceKind::Feast))
            continue;
        return MinuteInstant(DayBegins(tomorrow.Days(), place.where, place.offset).at, place.offset);
    }
    return std::nullopt;
}

}  // namespace

IndicatorDay ReadIndicatorDay(SettingsStore& store, const Clock& clock, const std::filesystem::path& tzdata) {
    IndicatorDay shown;
    Settings settings;
    shown.warnings << LoadSettings(store, settings);
    bool atSunset = false;
    (void)LoadSunsetFlag(store, atSunset);  // its warning is the reckoning's below
    // The place's own clock, as a run at the place reads its date and hours.
    const StoredPlace stored = ReadStoredPlace(store, clock, tzdata);
    shown.warnings << stored.warnings;
    const Clock* own = stored.clock.get();
    StampOptions options;
    options.place = stored.place;
    const Clock& stampClock = atSunset ? *own : clock;

    try {
        std::optional<Instant> beginsTonight;
        QStringList dayWarnings;
        const auto stampDays = DaysOfRun(store, stampClock, options, dayWarnings);
        shown.warnings << dayWarnings;
        if (const QString* problem = std::get_if<QString>(&stampDays)) {
            shown.problem = *problem;
            return shown;
        }
        const RunDays stampRun = std::get<RunDays>(stampDays);
        const BadiCalendar stampCalendar = CalendarFor(settings, stampRun.badi);
        if (stampCalendar != settings.calendar) shown.warnings << EquinoxFallbackWarning(stampRun.badi);
        shown.stamp = ComposeDateText(settings, stampRun.badi, stampRun.civil, stampClock);
        shown.dayOfMonth = ToBadiDate(stampRun.badi, stampCalendar).day;

        QStringList ignored;  // the same lines as above, once is enough
        const auto listedDays = DaysOfRun(store, *own, options, ignored);
        if (const auto* listed = std::get_if<RunDays>(&listedDays)) {
            // With no place, today's lines go by the clock alone, as --today's do.
            std::optional<ListingPlace> place;
            if (stored.place) place = stored.listing;
            const BadiCalendar calendar = CalendarFor(settings, listed->badi);
            const QString block = QString::fromUtf8(TodayBlock(listed->badi, listed->civil, listed->moment, calendar, stored.listing));
            shown.todayLines = block.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            shown.kept = KeptLines(listed->badi, calendar, place);
            if (!atSunset) beginsTonight = EveBeginning(listed->badi, calendar, stored.listing);
        }

        const Instant now = clock.Now();
        Instant next = std::min(NextMidnight(now, clock), NextMidnight(now, *own));
        if (beginsTonight && *beginsTonight > now) next = std::min(next, *beginsTonight);
        if (atSunset) {
            const std::optional<astro::Place> where =
                stored.place ? std::optional<astro::Place>(stored.place->where) : std::nullopt;
            next = std::min(next, BadiDayEnd(stampRun.badi.Days(), where, OffsetsOf(*own)).at);
        }
        shown.nextChange = next;
    } catch (const std::out_of_range&) {
        shown.stamp.clear();
        shown.problem = ClockOutsideTheCalendar();
        shown.nextChange.reset();
    }
    return shown;
}

}  // namespace orvadel
