// SPDX-License-Identifier: GPL-3.0-or-later
#include "month_view/month_sheet.h"

#include <stdexcept>

#include "calendar/day_hours.h"
#include "calendar/observances.h"
#include "compose/compose.h"
#include "listings/day_hours_text.h"
#include "listings/listing_names.h"
#include "listings/listing_words.h"
#include "system/translation.h"

namespace orvadel {
namespace {

// Lays out one Badí' month as a sheet of days for a weekly grid, and moves dates by whole months
// within the years the calendar covers. MakeMonthSheet takes the year's observances once, then
// goes through them twice: for each day, to gather its marks and lines of text, and for the
// legend, to name what begins in the month. Both passes build their marks with Mark, and
// MarkSymbols turns marks into text, so grid and legend follow one set of rules.
constexpr int kMonthsInYear = kAlaMonth;  // Ayyám-i-Há among them

// Saturday is the first column.
int Column(CivilDate date) { return static_cast<int>((date.Weekday().c_encoding() + 1) % 7); }

QString Provisional(const Observance& o) {
    return o.provisional ? Translate("MonthView", " (provisional)") : QString();
}

// What the day is kept as, one line an observance, with its hours at the place.
QStringList KeptAs(const Observance& o, CivilDate day, const std::optional<ListingPlace>& place) {
    QStringList lines;
    // Counted from 1: the first day of a span is day 1, the day after it day 2.
    const int number = day.DaysSince(o.first) + 1;
    switch (o.kind) {
        case ObservanceKind::HolyDay:
            lines << (o.workSuspended ? Translate("MonthView", "%1, a Holy Day (work suspended)%2")
                                      : Translate("MonthView", "%1, a Holy Day%2"))
                         .arg(ObservanceTitle(o), Provisional(o));
            // The hour is worked out when a place is given and the day has one; otherwise the
            // data's own words serve, and a day with neither gets no line.
            if (place && o.hour.from != CommemorationHour::From::None)
                lines << Translate("MonthView", "Commemorated %1").arg(CommemorationText(o, *place));
            else if (!o.commemoration.empty())
                lines << Translate("MonthView", "Commemorated %1").arg(CommemorationWords(o));
            break;
        case ObservanceKind::Feast: lines << ObservanceTitle(o) + Provisional(o); break;
        case ObservanceKind::AyyamIHa:
            lines << Translate("MonthView", "Day %1 of %2%3").arg(number).arg(ObservanceTitle(o), Provisional(o));
            break;
        case ObservanceKind::Fast: {
            lines << Translate("MonthView", "Day %1 of the Fast%2").arg(number).arg(Provisional(o));
            if (place) {
                // Asked for the day shown, not for the first of the Fast, since sunrise and sunset
                // shift from day to day.
                const FastingHours hours = FastingHoursOf(day.Days(), place->where, place->offset);
                // The mark once when both hours are the clock's, else on the one that is.
                const bool both = hours.sunriseByClock && hours.sunsetByClock;
                const QString byClock = Translate("MonthView", " (by the clock)");
                lines << Translate("MonthView", "Fasting from sunrise %1 to sunset %2%3")
                             .arg(ClockTime(hours.sunrise, place->offset) +
                                      (hours.sunriseByClock && !both ? byClock : QString()),
                                  ClockTime(hours.sunset, place->offset) +
                                      (hours.sunsetByClock && !both ? byClock : QString()),
                                  both ? byClock : QString());
            }
            break;
        }
    }
    return lines;
}

// Adds to the marks already there and clears none, so a day held by several observances gathers
// the marks of each, and one provisional observance makes the whole day provisional.
void Mark(DayMarks& marks, const Observance& o) {
    switch (o.kind) {
        case ObservanceKind::HolyDay:
            marks.holyDay = true;
            // A Holy Day that is a Feast as well comes as a single observance, so both marks are
            // set from it.
            marks.feast = marks.feast || !o.alsoFeast.empty();
            break;
        case ObservanceKind::Feast: marks.feast = true; break;
        case ObservanceKind::AyyamIHa: marks.ayyamIHa = true; break;
        case ObservanceKind::Fast: marks.fast = true; break;
    }
    marks.provisional = marks.provisional || o.provisional;
}

}  // namespace

QString MarkSymbols(const DayMarks& marks) {
    QString symbols;
    if (marks.holyDay) symbols += kHolyDaySymbol;
    if (marks.feast) symbols += kFeastSymbol;
    if (marks.ayyamIHa) symbols += kAyyamIHaSymbol;
    if (marks.fast) symbols += kFastSymbol;
    // The provisional symbol qualifies another one and does not stand alone.
    if (marks.provisional && marks.Any()) symbols += kProvisionalSymbol;
    return symbols;
}

// Ayyám-i-Há varies in length, so it is measured from its first day to the first day of the month
// after it: starts four days apart give 4.
int MonthLength(BadiYear year, BadiMonth month, BadiCalendar calendar) {
    if (month != kIntercalaryMonth) return kMonthLength;
    return BadiToCivil(year, kAlaMonth, 1, calendar).DaysSince(BadiToCivil(year, kIntercalaryMonth, 1, calendar));
}

CivilDate FirstViewedDay(BadiCalendar calendar) { return BadiToCivil(1, 1, 1, calendar); }

CivilDate LastViewedDay(BadiCalendar calendar) {
    return BadiToCivil(LastObservanceYear(calendar), kAlaMonth, kMonthLength, calendar);
}

CivilDate MovedByMonths(CivilDate from, int months, BadiCalendar calendar) {
    const BadiDate date = ToBadiDate(from, calendar);
    // Months counted from 1 BE, so that a move crosses year ends as any other.
    const int index = (date.year - 1) * kMonthsInYear + (date.month - 1) + months;
    // The test for a negative index has to come first: division rounds toward zero, so an index of
    // -1 would otherwise pass as year 1. A move out of range at either end returns the date
    // unchanged.
    if (index < 0 || index / kMonthsInYear + 1 > LastObservanceYear(calendar)) return from;
    const auto year = static_cast<BadiYear>(index / kMonthsInYear + 1);
    const auto month = static_cast<BadiMonth>(index % kMonthsInYear + 1);
    // A day the target month lacks becomes its last: the 19th moved into an Ayyám-i-Há of four
    // days lands on the 4th.
    const auto day = static_cast<BadiDay>(std::min<int>(date.day, MonthLength(year, month, calendar)));
    return BadiToCivil(year, month, day, calendar);
}

MonthSheet MakeMonthSheet(BadiYear year, BadiMonth month, BadiCalendar calendar,
                          const std::optional<ListingPlace>& place) {
    // Checked before anything is looked up for the year; a month number is not checked here.
    if (year < 1) throw std::out_of_range("a Badí' year before 1 BE");
    const std::vector<Observance> observances = ObservancesOf(year, calendar);  // throws past the calendar's end
    const CivilDate first = BadiToCivil(year, month, 1, calendar);
    const int length = MonthLength(year, month, calendar);

    MonthSheet sheet{year, month, calendar, {}, {}, {}, {}};
    sheet.title = Translate("MonthView", "%1 (%2) %3 BE").arg(MonthName(month), MonthMeaning(month)).arg(year);
    sheet.range = Translate("MonthView", "%1 to %2, %3 calendar")
                      .arg(IsoDate(first.Days()), IsoDate(first.PlusDays(length - 1).Days()),
                           CalendarTitleWord(calendar));
    const int lead = Column(first);
    for (int offset = 0; offset < length; ++offset) {
        const CivilDate civil = first.PlusDays(offset);
        // The row follows from the blank cells before the first day: with a lead of 3, offset 3
        // gives 6 / 7, row 0, and offset 4 gives 7 / 7, row 1, just as the column returns to 0.
        SheetDay day{civil, static_cast<BadiDay>(offset + 1), (lead + offset) / 7, Column(civil), {}, {}};
        day.lines << Translate("MonthView", "%1, %2 BE")
                         .arg(BadiWeekdayName(civil.Weekday()), BadiDateText(ToBadiDate(civil, calendar)));
        day.lines << Translate("MonthView", "%1 %2").arg(WeekdayAbbreviation(civil.Weekday()), IsoDate(civil.Days()));
        for (const Observance& o : observances) {
            // Both ends belong to the span, so its last day is marked too.
            if (civil < o.first || civil > o.last) continue;
            Mark(day.marks, o);
            day.lines << KeptAs(o, civil, place);
        }
        if (place) day.lines << Translate("MonthView", "The day %1").arg(DayBeginsText(civil, *place));
        sheet.days.push_back(day);
    }
    for (const Observance& o : observances) {
        // An observance is listed in the month where it begins; one carried over from an earlier
        // month still marks its days but has no legend line.
        if (o.first < first || o.first > first.PlusDays(length - 1)) continue;
        DayMarks marks;
        Mark(marks, o);
        // Dates become days of this month, counted from 1: a span that starts on the first and
        // lasts four days reads "1 to 4", a single day just its number.
        const QString when = o.first == o.last
                                 ? QString::number(o.first.DaysSince(first) + 1)
                                 : Translate("MonthView", "%1 to %2").arg(o.first.DaysSince(first) + 1).arg(o.last.DaysSince(first) + 1);
        sheet.legend << QStringLiteral("%1 %2  %3%4").arg(MarkSymbols(marks), when, ObservanceTitle(o), Provisional(o));
    }
    return sheet;
}

}  // namespace orvadel
