// SPDX-License-Identifier: GPL-3.0-or-later
// What the month view shows of one Badí' month, apart from any widget: its
// days in weeks from Saturday, what each is, and the words its tool tip and
// its legend carry.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "calendar/badi_arithmetic.h"
#include "calendar/badi_calendar.h"
#include "calendar/civil_date.h"
#include "listings/listing_place.h"

namespace orvadel {

// What a day is kept as. A day may be more than one: Naw-Rúz is also the
// Feast of Bahá, the first day of the Fast the Feast of 'Alá.
struct DayMarks {
    bool holyDay = false;
    bool feast = false;
    bool ayyamIHa = false;
    bool fast = false;
    bool provisional = false;  // some observance of it hangs on a reckoned Naw-Rúz or new moon

    bool Any() const { return holyDay || feast || ayyamIHa || fast; }
    bool operator==(const DayMarks&) const = default;
};

// The symbols that say a mark without its colour: "+" and "*" as the
// terminal's grid writes the Holy Days and the Feasts.
inline constexpr QChar kHolyDaySymbol = u'+';
inline constexpr QChar kFeastSymbol = u'*';
inline constexpr QChar kAyyamIHaSymbol = u'\u25CA';  // ◊
inline constexpr QChar kFastSymbol = u'\u25CB';      // ○
inline constexpr QChar kProvisionalSymbol = u'?';

// "+*": the symbols of `marks`, the provisional one last.
QString MarkSymbols(const DayMarks& marks);

struct SheetDay {
    CivilDate civil;  // the date of its daylight: the day begins at sunset on the evening before
    BadiDay day;
    int week;    // 0 .. 3, the grid's row
    int column;  // 0 .. 6, from Saturday
    DayMarks marks;
    QStringList lines;  // its tool tip: its names, what it is kept as, and its hours at the place
};

struct MonthSheet {
    BadiYear year;
    BadiMonth month;
    BadiCalendar calendar;
    QString title;  // "Bahá (Splendour) 184 BE"
    QString range;  // "2027-03-21 to 2027-04-08, fixed calendar"
    std::vector<SheetDay> days;
    QStringList legend;  // "+ 1  Naw-Rúz and the Feast of Bahá", one line an observance
};

// The grid holds at most this many weeks: 19 days from a Friday.
inline constexpr int kSheetWeeks = 4;

// The sheet of `month` of `year`; with `place`, each day's tool tip says when
// it begins there and the hours it is commemorated or fasted at. Throws
// std::out_of_range for a month the calendar does not reach.
MonthSheet MakeMonthSheet(BadiYear year, BadiMonth month, BadiCalendar calendar,
                          const std::optional<ListingPlace>& place);

// The first and the last day the view goes to: 1 BE to the calendar's last
// year that every day of converts.
CivilDate FirstViewedDay(BadiCalendar calendar);
CivilDate LastViewedDay(BadiCalendar calendar);

// The number of days of `month` of `year`: 19, or 4 or 5 for Ayyám-i-Há.
int MonthLength(BadiYear year, BadiMonth month, BadiCalendar calendar);

// `months` months from `from` (Ayyám-i-Há counts as a month), on the same
// day of the month or the last one it has; `from` itself when that leaves
// the days the view goes to.
CivilDate MovedByMonths(CivilDate from, int months, BadiCalendar calendar);

}  // namespace orvadel
