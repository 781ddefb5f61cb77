// SPDX-License-Identifier: GPL-3.0-or-later
// The calendar's names in the language of the program's messages. The
// calendar keeps them in English and in their transliteration; whatever shows
// them to the user (the listings, the calendar file's summaries) asks here.
// What identifies a day (a UID, a stored pattern) keeps the calendar's own.
#pragma once

#include <QString>
#include <chrono>

#include "calendar/badi_arithmetic.h"
#include "calendar/observances.h"

namespace orvadel {

// A Holy Day's, a Feast's or a span's name: "Naw-Rúz and the Feast of Bahá"
// for the day that is both. Not the UID of anything: that stays English.
QString ObservanceTitle(const Observance& day);

// The hour a day is commemorated at, as the calendar's data words it.
QString CommemorationWords(const Observance& day);

// A Badí' month's name ("Jalál"; "Ayyám-i-Há" for the intercalary days), and
// what it means ("Glory"). Persian and Arabic write the names in their script.
QString MonthName(BadiMonth month);
QString MonthMeaning(BadiMonth month);

// The Badí' weekday's name: "Jalál" for Saturday.
QString BadiWeekdayName(std::chrono::weekday weekday);

// "1 Ayyám-i-Há 183".
QString BadiDateText(const BadiDate& date);

}  // namespace orvadel
