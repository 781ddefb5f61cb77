// SPDX-License-Identifier: GPL-3.0-or-later
// The days a Badí' year is kept by: the Holy Days, the Nineteen-Day Feasts,
// Ayyám-i-Há and the Fast, in either calendar.
//
// The equinox calendar fixes the Holy Days by their Badí' dates, and the Twin
// Holy Birthdays by the moon (twin_birthdays.h). The fixed calendar, and every
// year before 172 BE in both, keeps them on the civil dates used in the West:
// so 23 May is 7 'Azamat there, not 8 'Azamat. Feasts, Ayyám-i-Há and the Fast
// go by the Badí' months in both.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/badi_arithmetic.h"
#include "calendar/badi_calendar.h"
#include "calendar/civil_date.h"

namespace orvadel {

enum class ObservanceKind : std::uint8_t {
    HolyDay,
    Feast,     // the first day of a month, Ayyám-i-Há excepted
    AyyamIHa,  // the intercalary days, as one span
    Fast,      // the month of 'Alá, as one span
};

// The hour a Holy Day is commemorated at, as data: so many minutes after the
// sunset that begins it, or after midnight of the day by local standard time
// (where summer time is kept, the clocks read an hour more).
struct CommemorationHour {
    enum class From : std::uint8_t { None, Sunset, StandardMidnight };
    From from = From::None;
    int minutes = 0;           // 0 .. 1439
    bool approximate = false;  // "about": the hour is kept loosely

    constexpr bool operator==(const CommemorationHour&) const = default;
};

struct Observance {
    CivilDate first;  // each day begins at sunset on the evening before
    CivilDate last;   // the same as `first` but for the two spans
    BadiDate badi;    // of the first day
    ObservanceKind kind;
    std::string_view name;
    bool workSuspended;
    std::string_view commemoration;  // the hour it is kept at, or empty
    // The Feast kept on the same day, in the same entry: Naw-Rúz is the day of
    // the Feast of Bahá in both calendars. Empty for every other day.
    std::string_view alsoFeast;
    // Some day of it hangs on a Naw-Rúz or a new moon that this program
    // reckons rather than one from the published list (equinox calendar only).
    bool provisional;
    CommemorationHour hour;  // From::None for the days without one

    constexpr bool operator==(const Observance&) const = default;
};

// What a listing calls it: "Naw-Rúz and the Feast of Bahá" for the day that is both.
std::string ListedName(const Observance& day);

// True for a day the Feasts are listed with: the Feasts, Naw-Rúz (the Feast
// of Bahá), Ayyám-i-Há and the Fast.
constexpr bool IsFeastListed(const Observance& day) {
    return day.kind != ObservanceKind::HolyDay || !day.alsoFeast.empty();
}

// A month's name as the listings write it. The intercalary days keep the one
// spelling of their observance, "Ayyám-i-Há"; the stamp's patterns keep
// MonthNames' own.
std::string_view ListedMonthName(BadiMonth month);

// "1 Ayyám-i-Há 183": a Badí' date as the listings write it.
std::string ListedBadiDate(const BadiDate& date);

// The first Badí' year whose every day lies in the civil years 1..9999.
inline constexpr BadiYear kFirstObservanceYear = BadiYearBeginningIn(CivilDate::kFirstYear);

// The last Badí' year whose every day the calendar converts: the one that
// ends in 9999 for the fixed calendar, 508 BE for the equinox calendar.
constexpr BadiYear LastObservanceYear(BadiCalendar calendar) {
    return BadiYearBeginningIn(calendar == BadiCalendar::Equinox ? kLastEquinoxYear - 1 : CivilDate::kLastYear - 1);
}

// The Holy Days, the 19 Feasts, Ayyám-i-Há and the Fast of Badí' year `year`,
// in date order, Naw-Rúz and the Feast of Bahá as one. Throws
// std::out_of_range, saying why, for year 0 and a year outside
// kFirstObservanceYear .. LastObservanceYear(calendar).
std::vector<Observance> ObservancesOf(BadiYear year, BadiCalendar calendar);

}  // namespace orvadel
