// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/observances.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "calendar/badi_patterns.h"
#include "calendar/twin_birthdays.h"

namespace orvadel {
namespace {

using std::chrono::sys_days;

// Which of the Twin Holy Birthdays a Holy Day is, if either: those two follow
// the moon in the equinox calendar rather than a Badí' date.
enum class Twin : std::uint8_t { No, BirthOfTheBab, BirthOfBahaullah };

struct HolyDay {
    std::string_view name;
    BadiMonth month;       // the Badí' date in the equinox calendar
    BadiDay day;
    unsigned civilMonth;   // the civil date in the fixed calendar
    unsigned civilDay;
    bool workSuspended;
    std::string_view commemoration;
    Twin twin;
    CommemorationHour hour;
};

using From = CommemorationHour::From;

// The hours are local standard time: daylight saving does not move them.
// The First Day of Ridván is kept at about 3 p.m. without a note in the
// listings' words; the hour is shown where a place gives it a clock.
constexpr std::array<HolyDay, 11> kHolyDays{{
    {"Naw-Rúz", 1, 1, 3, 21, true, "", Twin::No, {}},
    {"First Day of Ridván", 2, 13, 4, 21, true, "", Twin::No, {From::StandardMidnight, 15 * 60, true}},
    {"Ninth Day of Ridván", 3, 2, 4, 29, true, "", Twin::No, {}},
    {"Twelfth Day of Ridván", 3, 5, 5, 2, true, "", Twin::No, {}},
    {"Declaration of the Báb", 4, 8, 5, 23, true, "about two hours after sunset on the evening before", Twin::No,
     {From::Sunset, 2 * 60, true}},
    {"Ascension of Bahá'u'lláh", 4, 13, 5, 29, true, "at 3 a.m., local standard time", Twin::No,
     {From::StandardMidnight, 3 * 60, false}},
    {"Martyrdom of the Báb", 6, 17, 7, 9, true, "about noon, local standard time", Twin::No,
     {From::StandardMidnight, 12 * 60, true}},
    {"Birth of the Báb", 0, 0, 10, 20, true, "", Twin::BirthOfTheBab, {}},
    {"Birth of Bahá'u'lláh", 0, 0, 11, 12, true, "", Twin::BirthOfBahaullah, {}},
    {"Day of the Covenant", 14, 4, 11, 26, false, "", Twin::No, {}},
    {"Ascension of 'Abdu'l-Bahá", 14, 6, 11, 28, false, "at 1 a.m., local standard time", Twin::No,
     {From::StandardMidnight, 1 * 60, false}},
}};

// Indexed by Badí' month; Ayyám-i-Há (19) has no Feast.
constexpr std::array<std::string_view, 21> kFeastNames{{
    "", "Feast of Bahá", "Feast of Jalál", "Feast of Jamál", "Feast of 'Azamat", "Feast of Núr",
    "Feast of Rahmat", "Feast of Kalimát", "Feast of Kamál", "Feast of Asmá'", "Feast of 'Izzat",
    "Feast of Mashíyyat", "Feast of 'Ilm", "Feast of Qudrat", "Feast of Qawl", "Feast of Masá'il",
    "Feast of Sharaf", "Feast of Sultán", "Feast of Mulk", "", "Feast of 'Alá",
}};

constexpr std::string_view kAyyamIHaName = "Ayyám-i-Há";
constexpr std::string_view kFastName = "The Fast";

// The equinox calendar keeps the Holy Days by their Badí' dates from 172 BE on.
constexpr BadiYear kFirstEquinoxBadiYear = BadiYearBeginningIn(kFirstEquinoxYear);
static_assert(kFirstEquinoxBadiYear == 172);

// The civil year in which Badí' year `year` (never 0) begins.
constexpr int CivilYearOfNawRuz(BadiYear year) { return year < 0 ? kEpochYear + year : kEpochYear + year - 1; }
static_assert(CivilYearOfNawRuz(1) == 1844 && CivilYearOfNawRuz(-1) == 1843);

void CheckCovered(BadiYear year, BadiCalendar calendar) {
    if (year == 0) throw std::out_of_range("there is no Badí' year 0");
    const BadiYear last = LastObservanceYear(calendar);
    if (calendar == BadiCalendar::Equinox && year > last && year <= LastObservanceYear(BadiCalendar::Fixed))
        throw std::out_of_range(std::to_string(year) + " BE lies past the last year of the equinox calendar (" +
                                std::to_string(last) + " BE)");
    if (year < kFirstObservanceYear || year > last)
        throw std::out_of_range(std::to_string(year) + " BE lies outside the Badí' years " +
                                std::to_string(kFirstObservanceYear) + " to " + std::to_string(last) +
                                " that the calendar covers");
}

// The Badí' year that begins on the last published Naw-Rúz ends on a
// computed one: of its days, those from Ayyám-i-Há on (whose length and the
// Fast's place depend on the next Naw-Rúz) are reckoned, the rest published.
constexpr BadiYear kLastPublishedYear = BadiYearBeginningIn(kLastOfficialEquinoxYear);
static_assert(kLastPublishedYear == 221);

constexpr bool IsProvisional(BadiYear year, BadiMonth firstMonth, BadiCalendar calendar) {
    if (calendar != BadiCalendar::Equinox) return false;
    return year > kLastPublishedYear || (year == kLastPublishedYear && firstMonth >= kIntercalaryMonth);
}
static_assert(!IsProvisional(221, 18, BadiCalendar::Equinox) && IsProvisional(221, 20, BadiCalendar::Equinox));
static_assert(!IsProvisional(300, 1, BadiCalendar::Fixed));

Observance Span(CivilDate first, CivilDate last, BadiCalendar calendar, ObservanceKind kind, std::string_view name,
                bool workSuspended, std::string_view commemoration, std::string_view alsoFeast = {},
                CommemorationHour hour = {}) {
    const BadiDate badi = ToBadiDate(first, calendar);
    return {first,     last,      badi, kind, name, workSuspended, commemoration,
            alsoFeast, IsProvisional(badi.year, badi.month, calendar), hour};
}

Observance OneDay(CivilDate date, BadiCalendar calendar, ObservanceKind kind, std::string_view name,
                  bool workSuspended, std::string_view commemoration, std::string_view alsoFeast = {},
                  CommemorationHour hour = {}) {
    return Span(date, date, calendar, kind, name, workSuspended, commemoration, alsoFeast, hour);
}

CivilDate HolyDayDate(const HolyDay& holyDay, BadiYear year, int civilYear, BadiCalendar calendar) {
    if (calendar == BadiCalendar::Fixed || year < kFirstEquinoxBadiYear)
        return CivilDate::FromYmd(civilYear, holyDay.civilMonth, holyDay.civilDay);
    switch (holyDay.twin) {
        case Twin::BirthOfTheBab: return CivilDate(EquinoxBirthOfTheBab(civilYear));
        case Twin::BirthOfBahaullah: return CivilDate(EquinoxBirthOfTheBab(civilYear) + std::chrono::days{1});
        case Twin::No: break;
    }
    return BadiToCivil(year, holyDay.month, holyDay.day, calendar);
}

}  // namespace

std::string ListedName(const Observance& day) {
    if (day.alsoFeast.empty()) return std::string(day.name);
    return std::string(day.name) + " and the " + std::string(day.alsoFeast);
}

std::string_view ListedMonthName(BadiMonth month) {
    if (month == kIntercalaryMonth) return kAyyamIHaName;
    return MonthNames.at(static_cast<std::size_t>(month)).arabic;  // throws outside 1 .. 20
}

std::string ListedBadiDate(const BadiDate& date) {
    return std::to_string(date.day) + " " + std::string(ListedMonthName(date.month)) + " " + std::to_string(date.year);
}

std::vector<Observance> ObservancesOf(BadiYear year, BadiCalendar calendar) {
    CheckCovered(year, calendar);
    const int civilYear = CivilYearOfNawRuz(year);  // 1 .. 9998
    std::vector<Observance> days;
    days.reserve(kHolyDays.size() + 18 + 2);
    // Naw-Rúz is 1 Bahá in both calendars, so the Feast of Bahá is kept in
    // its entry rather than as a second one on the same day.
    static_assert(kHolyDays[0].month == 1 && kHolyDays[0].day == 1 && kHolyDays[0].civilMonth == 3 &&
                  kHolyDays[0].civilDay == 21);
    for (const HolyDay& holyDay : kHolyDays)
        days.push_back(OneDay(HolyDayDate(holyDay, year, civilYear, calendar), calendar, ObservanceKind::HolyDay,
                              holyDay.name, holyDay.workSuspended, holyDay.commemoration,
                              &holyDay == &kHolyDays[0] ? kFeastNames[1] : std::string_view{}, holyDay.hour));
    for (BadiMonth month = 2; month <= kAlaMonth; ++month) {
        if (month == kIntercalaryMonth) continue;
        days.push_back(OneDay(BadiToCivil(year, month, 1, calendar), calendar, ObservanceKind::Feast,
                              kFeastNames[static_cast<std::size_t>(month)], false, ""));
    }
    const CivilDate ayyamIHa = BadiToCivil(year, kIntercalaryMonth, 1, calendar);
    const CivilDate fast = BadiToCivil(year, kAlaMonth, 1, calendar);
    days.push_back(Span(ayyamIHa, fast.PlusDays(-1), calendar, ObservanceKind::AyyamIHa, kAyyamIHaName, false, ""));
    days.push_back(Span(fast, fast.PlusDays(kMonthLength - 1), calendar, ObservanceKind::Fast, kFastName, false, ""));
    // Stable, so that on a shared day the Holy Day stays ahead of the Feast.
    std::stable_sort(days.begin(), days.end(),
                     [](const Observance& a, const Observance& b) { return a.first < b.first; });
    return days;
}

}  // namespace orvadel
