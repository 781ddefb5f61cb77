// SPDX-License-Identifier: GPL-3.0-or-later
#include "listings/today_block.h"

#include <QString>
#include <stdexcept>
#include <vector>

#include "calendar/badi_patterns.h"
#include "calendar/day_hours.h"
#include "calendar/observances.h"
#include "compose/compose.h"
#include "listings/day_hours_text.h"
#include "listings/listing_names.h"
#include "listings/listing_words.h"
#include "system/translation.h"

namespace orvadel {
namespace {

// The eve says when the day begins tonight (or began, after its sunset);
// further off, how many days away.
QString DaysAway(const Observance& day, CivilDate today, const ListingPlace& place, std::optional<Instant> now) {
    const int count = day.first.DaysSince(today);
    return count == 1 ? EveBeginningText(day.first, place, now) : Translate("Listings", "in %1 days").arg(count);
}

// "Commemorated about 22:56 Fri (2 h 00 min after sunset)", or the data's
// own words where no place is known; empty for a day without an hour.
QString CommemorationLine(const Observance& day, const ListingPlace& place) {
    if (day.kind != ObservanceKind::HolyDay) return {};
    const QString when = place.where ? CommemorationText(day, place) : CommemorationWords(day);
    return when.isEmpty() ? QString() : Translate("Listings", "Commemorated %1").arg(when);
}

// ", after sunset" when the moment lies past the sunset that began the day
// labelled `badiDay`, in the words of what began it; ", before sunset" in the
// small hours before a sunset that falls after midnight.
QString AfterSunsetText(CivilDate badiDay, CivilDate civilDay, const ListingPlace& place) {
    if (badiDay < civilDay) return Translate("Listings", ", before sunset");
    if (badiDay == civilDay) return {};
    if (DayBegins(badiDay.Days(), place.where, place.offset).bySunset) return Translate("Listings", ", after sunset");
    return place.where ? Translate("Listings", ", after 18:00, the Sun not setting")
                       : Translate("Listings", ", after 18:00, no place being known");
}

QString Name(const Observance& day) { return ObservanceTitle(day); }

// What the day labelled `today` is, a line for each observance that holds it.
QStringList WhatTodayIs(const std::vector<Observance>& days, CivilDate today, const ListingPlace& place) {
    QStringList lines;
    for (const Observance& day : days) {
        if (today < day.first || today > day.last) continue;
        const int number = today.DaysSince(day.first) + 1;
        switch (day.kind) {
            case ObservanceKind::HolyDay:
                lines << Translate("Listings", "Today: %1, a Holy Day%2")
                             .arg(Name(day), day.workSuspended ? Translate("Listings", " (work suspended)") : QString());
                if (const QString hour = CommemorationLine(day, place); !hour.isEmpty()) lines << hour;
                break;
            case ObservanceKind::Feast: lines << Translate("Listings", "Today: the %1").arg(Name(day)); break;
            case ObservanceKind::AyyamIHa:
                lines << Translate("Listings", "Today: day %1 of %2").arg(number).arg(Name(day));
                break;
            case ObservanceKind::Fast: {
                const FastingHours hours = FastingHoursOf(today.Days(), place.where, place.offset);
                // The mark once at the end when both hours are the clock's, else on the one that is.
                const bool both = hours.sunriseByClock && hours.sunsetByClock;
                const QString byClock = Translate("Listings", " (by the clock)");
                lines << Translate("Listings", "Today: day %1 of the Fast, sunrise %2, sunset %3%4")
                             .arg(number)
                             .arg(ClockTime(hours.sunrise, place.offset) +
                                      (hours.sunriseByClock && !both ? byClock : QString()),
                                  ClockTime(hours.sunset, place.offset) +
                                      (hours.sunsetByClock && !both ? byClock : QString()),
                                  both ? byClock : QString());
                break;
            }
        }
    }
    return lines;
}

}  // namespace

QByteArray TodayBlock(CivilDate badiDay, CivilDate civilDay, std::optional<Instant> moment, BadiCalendar calendar,
                      const ListingPlace& place) {
    const BadiDate date = ToBadiDate(badiDay, calendar);
    QString text = Translate("Listings", "%1, %2 BE, %3 calendar; %4 %5")
                       .arg(BadiWeekdayName(badiDay.Weekday()), BadiDateText(date),
                            CalendarTitleWord(calendar), WeekdayAbbreviation(civilDay.Weekday()), IsoDate(civilDay.Days()));
    text += AfterSunsetText(badiDay, civilDay, place);
    text += QLatin1Char('\n');
    std::vector<Observance> days = ObservancesOf(date.year, calendar);
    for (const QString& line : WhatTodayIs(days, badiDay, place)) text += line + QLatin1Char('\n');
    // The next one may lie in the next year, when the calendar has it.
    if (date.year < LastObservanceYear(calendar)) {
        const std::vector<Observance> next = ObservancesOf(date.year + 1, calendar);
        days.insert(days.end(), next.begin(), next.end());
    }
    for (const Observance& day : days) {
        if (day.first <= badiDay || (day.kind != ObservanceKind::HolyDay && day.kind != ObservanceKind::Feast)) continue;
        text += Translate("Listings", "Next: %1, %2 %3 (%4), %5")
                    .arg(Name(day), WeekdayAbbreviation(day.first.Weekday()), IsoDate(day.first.Days()),
                         BadiDateText(day.badi), DaysAway(day, badiDay, place, moment)) +
                QLatin1Char('\n');
        // On the eve, the night's hour too.
        if (day.first.DaysSince(badiDay) == 1)
            if (const QString hour = CommemorationLine(day, place); !hour.isEmpty()) text += hour + QLatin1Char('\n');
        break;
    }
    return text.toUtf8();
}

}  // namespace orvadel
