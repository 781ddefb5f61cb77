// SPDX-License-Identifier: GPL-3.0-or-later
// Words that every listing writes the same way, in the language of the
// program's messages, and the columns they take on a terminal. Digits, dates
// and clock times are the same in every language.
#pragma once

#include <QString>
#include <chrono>
#include <string_view>

#include "calendar/badi_calendar.h"

namespace orvadel {

// The calendar's own texts are UTF-8.
inline QString FromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// "Sun" to "Sat", as the listings' columns show a weekday.
QString WeekdayAbbreviation(std::chrono::weekday weekday);

// "fixed" or "equinox": the option's own word, the same in every language.
inline QString CalendarWord(BadiCalendar calendar) { return FromView(CalendarKeyword(calendar)); }

// The same word as a listing's title names the calendar, in the user's language.
QString CalendarTitleWord(BadiCalendar calendar);

// How many terminal columns `text` takes: combining marks, joiners and the
// bidirectional controls take none, East Asian wide letters two.
qsizetype DisplayWidth(const QString& text);

// `text` followed by spaces up to `width` columns.
QString PaddedTo(const QString& text, qsizetype width);

}  // namespace orvadel
