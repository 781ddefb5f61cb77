// SPDX-License-Identifier: GPL-3.0-or-later
#include "listings/today_block.h"

#include <QString>
#include <stdexcept>
#include <vector>

#include "calendar/badi_patterns.h"
#include "calendar/day_hours.h"
#include "calendar/observances.h"
#include "compose/compose.h"
#include "listings/listing_words.h"

namespace orvadel {
namespace {

QString DaysAway(int count) {
    return count == 1 ? QStringLiteral("tomorrow") : QStringLiteral("in %1 days").arg(count);
}

QString Name(const Observance& day) { return QString::fromStdString(ListedName(day)); }

// What the day labelled `today` is, a line for each observance that holds it.
QStringList WhatTodayIs(const std::vector<Observance>& days, CivilDate today,
                        const std::optional<ListingPlace>& place) {
    QStringList lines;
    for (const Observance& day : days) {
        if (today < day.first || today > day.last) continue;
        const int number = today.DaysSince(day.first) + 1;
        switch (day.kind) {
            case ObservanceKind::HolyDay:
                lines << QStringLiteral("Today: %1, a Holy Day%2")
                             .arg(Name(day), day.workSuspended ? QStringLiteral(" (work suspended)") : QString());
                break;
            case ObservanceKind::Feast: lines << QStringLiteral("Today: the %1").arg(Name(day)); break;
            case ObservanceKind::AyyamIHa:
                lines << QStringLiteral("Today: day %1 of Ayyám-i-Há").arg(number);
                break;
            case ObservanceKind::Fast: {
                const UtcOffsetAt offset = place ? place->offset : UtcOffsetAt{[](Instant) { return std::chrono::seconds{}; }};
                const FastingHours hours = FastingHoursOf(today.Days(), place ? place->where : std::nullopt, offset);
                lines << QStringLiteral("Today: day %1 of the Fast, sunrise %2, sunset %3%4")
                             .arg(number)
                             .arg(ClockTime(hours.sunrise, offset), ClockTime(hours.sunset, offset),
                                  hours.byClock ? QStringLiteral(" (by the clock)") : QString());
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
    const auto& weekday = WeekdayNames[badiDay.Weekday().c_encoding()];
    QString text = QStringLiteral("%1, %2 BE, %3 calendar; %4 %5")
                       .arg(FromView(weekday.arabic), QString::fromStdString(ListedBadiDate(date)),
                            CalendarWord(calendar), WeekdayAbbreviation(civilDay.Weekday()), IsoDate(civilDay.Days()));
    if (civilDay != badiDay) text += QStringLiteral(", after sunset");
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
        text += QStringLiteral("Next: %1, %2 %3 (%4), %5\n")
                    .arg(Name(day), WeekdayAbbreviation(day.first.Weekday()), IsoDate(day.first.Days()),
                         QString::fromStdString(ListedBadiDate(day.badi)), DaysAway(day.first.DaysSince(badiDay)));
        break;
    }
    return text.toUtf8();
}

}  // namespace orvadel
