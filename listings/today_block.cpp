// SPDX-License-Identifier: GPL-3.0-or-later
#include "listings/today_block.h"

#include <QString>
#include <stdexcept>
#include <vector>

#include "calendar/badi_patterns.h"
#include "calendar/day_hours.h"
#include "calendar/observances.h"
#include "compose/compose.h"
#include "listings/listing_names.h"
#include "listings/listing_words.h"
#include "system/translation.h"

namespace orvadel {
namespace {

// Expects a count of at least 1: TodayBlock passes only days that begin after today.
QString DaysAway(int count) {
    return count == 1 ? Translate("Listings", "tomorrow") : Translate("Listings", "in %1 days").arg(count);
}

QString Name(const Observance& day) { return ObservanceTitle(day); }

// What the day labelled `today` is, a line for each observance that holds it.
QStringList WhatTodayIs(const std::vector<Observance>& days, CivilDate today,
                        const std::optional<ListingPlace>& place) {
    QStringList lines;
    for (const Observance& day : days) {
        // Both ends belong to the observance, so a span's last day still counts. Several can hold
        // the same day, and each adds its own line.
        if (today < day.first || today > day.last) continue;
        // Counts from 1: on the first day the difference is 0 and the number 1.
        const int number = today.DaysSince(day.first) + 1;
        switch (day.kind) {
            case ObservanceKind::HolyDay:
                lines << Translate("Listings", "Today: %1, a Holy Day%2")
                             .arg(Name(day), day.workSuspended ? Translate("Listings", " (work suspended)") : QString());
                break;
            case ObservanceKind::Feast: lines << Translate("Listings", "Today: the %1").arg(Name(day)); break;
            case ObservanceKind::AyyamIHa:
                lines << Translate("Listings", "Today: day %1 of %2").arg(number).arg(Name(day));
                break;
            case ObservanceKind::Fast: {
                // Without a place the offset is zero. The same offset goes to FastingHoursOf and
                // to ClockTime, so the hours are written on the clock they were asked for; mixing
                // two would shift them.
                const UtcOffsetAt offset = place ? place->offset : UtcOffsetAt{[](Instant) { return std::chrono::seconds{}; }};
                // A place whose `where` is empty also passes nullopt, yet keeps its own zone's
                // offset.
                const FastingHours hours = FastingHoursOf(today.Days(), place ? place->where : std::nullopt, offset);
                lines << Translate("Listings", "Today: day %1 of the Fast, sunrise %2, sunset %3%4")
                             .arg(number)
                             .arg(ClockTime(hours.sunrise, offset), ClockTime(hours.sunset, offset),
                                  hours.byClock ? Translate("Listings", " (by the clock)") : QString());
                break;
            }
        }
    }
    return lines;
}

}  // namespace

QByteArray TodayBlock(CivilDate badiDay, CivilDate civilDay, BadiCalendar calendar,
                      const std::optional<ListingPlace>& place) {
    const BadiDate date = ToBadiDate(badiDay, calendar);
    QString text = Translate("Listings", "%1, %2 BE, %3 calendar; %4 %5")
                       .arg(BadiWeekdayName(badiDay.Weekday()), BadiDateText(date),
                            CalendarTitleWord(calendar), WeekdayAbbreviation(civilDay.Weekday()), IsoDate(civilDay.Days()));
    // The two dates differ between sunset and midnight: on a Friday evening civilDay is still
    // Friday while badiDay is already labelled Saturday.
    if (civilDay != badiDay) text += Translate("Listings", ", after sunset");
    text += QLatin1Char('\n');
    std::vector<Observance> days = ObservancesOf(date.year, calendar);
    // Runs before the next year's days are appended, so it looks through the current Badí' year
    // alone.
    for (const QString& line : WhatTodayIs(days, badiDay, place)) text += line + QLatin1Char('\n');
    // The next one may lie in the next year, when the calendar has it.
    if (date.year < LastObservanceYear(calendar)) {
        // Needed late in the year, once the last Feast has begun and nothing further starts in
        // this one. The check on the last year keeps ObservancesOf from being asked for a year out
        // of its range; there the block may end without a "Next" line.
        const std::vector<Observance> next = ObservancesOf(date.year + 1, calendar);
        days.insert(days.end(), next.begin(), next.end());
    }
    // Takes the first match, so it relies on the days being in date order, which is also why the
    // next year goes at the end. Days that begin today are passed over, having had their line
    // above, and so are the spans.
    for (const Observance& day : days) {
        if (day.first <= badiDay || (day.kind != ObservanceKind::HolyDay && day.kind != ObservanceKind::Feast)) continue;
        text += Translate("Listings", "Next: %1, %2 %3 (%4), %5")
                    .arg(Name(day), WeekdayAbbreviation(day.first.Weekday()), IsoDate(day.first.Days()),
                         BadiDateText(day.badi), DaysAway(day.first.DaysSince(badiDay))) +
                QLatin1Char('\n');
        // One line only, even when two observances begin on the same day.
        break;
    }
    return text.toUtf8();
}

}  // namespace orvadel
