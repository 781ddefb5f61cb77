// SPDX-License-Identifier: GPL-3.0-or-later
#include "listings/listing_names.h"

#include <QtGlobal>
#include <array>
#include <string>
#include <string_view>

#include "calendar/badi_patterns.h"
#include "system/translation.h"

namespace orvadel {
namespace {

// Every name the calendar gives a day, so that the translations hold them
// all; they are looked up by the English name itself.
constexpr const char* kObservanceNames[] = {
    QT_TRANSLATE_NOOP("Observances", "Naw-Rúz"),
    QT_TRANSLATE_NOOP("Observances", "Naw-Rúz and the Feast of Bahá"),
    QT_TRANSLATE_NOOP("Observances", "First Day of Ridván"),
    QT_TRANSLATE_NOOP("Observances", "Ninth Day of Ridván"),
    QT_TRANSLATE_NOOP("Observances", "Twelfth Day of Ridván"),
    QT_TRANSLATE_NOOP("Observances", "Declaration of the Báb"),
    QT_TRANSLATE_NOOP("Observances", "Ascension of Bahá'u'lláh"),
    QT_TRANSLATE_NOOP("Observances", "Martyrdom of the Báb"),
    QT_TRANSLATE_NOOP("Observances", "Birth of the Báb"),
    QT_TRANSLATE_NOOP("Observances", "Birth of Bahá'u'lláh"),
    QT_TRANSLATE_NOOP("Observances", "Day of the Covenant"),
    QT_TRANSLATE_NOOP("Observances", "Ascension of 'Abdu'l-Bahá"),
    QT_TRANSLATE_NOOP("Observances", "Feast of Bahá"),
    QT_TRANSLATE_NOOP("Observances", "Feast of Jalál"),
    QT_TRANSLATE_NOOP("Observances", "Feast of Jamál"),
    QT_TRANSLATE_NOOP("Observances", "Feast of 'Azamat"),
    QT_TRANSLATE_NOOP("Observances", "Feast of Núr"),
    QT_TRANSLATE_NOOP("Observances", "Feast of Rahmat"),
    QT_TRANSLATE_NOOP("Observances", "Feast of Kalimát"),
    QT_TRANSLATE_NOOP("Observances", "Feast of Kamál"),
    QT_TRANSLATE_NOOP("Observances", "Feast of Asmá'"),
    QT_TRANSLATE_NOOP("Observances", "Feast of 'Izzat"),
    QT_TRANSLATE_NOOP("Observances", "Feast of Mashíyyat"),
    QT_TRANSLATE_NOOP("Observances", "Feast of 'Ilm"),
    QT_TRANSLATE_NOOP("Observances", "Feast of Qudrat"),
    QT_TRANSLATE_NOOP("Observances", "Feast of Qawl"),
    QT_TRANSLATE_NOOP("Observances", "Feast of Masá'il"),
    QT_TRANSLATE_NOOP("Observances", "Feast of Sharaf"),
    QT_TRANSLATE_NOOP("Observances", "Feast of Sultán"),
    QT_TRANSLATE_NOOP("Observances", "Feast of Mulk"),
    QT_TRANSLATE_NOOP("Observances", "Feast of 'Alá"),
    QT_TRANSLATE_NOOP("Observances", "Ayyám-i-Há"),
    QT_TRANSLATE_NOOP("Observances", "The Fast"),
    QT_TRANSLATE_NOOP("Observances", "about two hours after sunset on the evening before"),
    QT_TRANSLATE_NOOP("Observances", "at 3 a.m., local standard time"),
    QT_TRANSLATE_NOOP("Observances", "about noon, local standard time"),
    QT_TRANSLATE_NOOP("Observances", "at 1 a.m., local standard time"),
};

// By month number; row 0 unused, row 19 the intercalary days.
constexpr std::array<const char*, 21> kMonthNames{
    "",
    QT_TRANSLATE_NOOP("Badí' months", "Bahá"),     QT_TRANSLATE_NOOP("Badí' months", "Jalál"),
    QT_TRANSLATE_NOOP("Badí' months", "Jamál"),    QT_TRANSLATE_NOOP("Badí' months", "'Azamat"),
    QT_TRANSLATE_NOOP("Badí' months", "Núr"),      QT_TRANSLATE_NOOP("Badí' months", "Rahmat"),
    QT_TRANSLATE_NOOP("Badí' months", "Kalimát"),  QT_TRANSLATE_NOOP("Badí' months", "Kamál"),
    QT_TRANSLATE_NOOP("Badí' months", "Asmá'"),    QT_TRANSLATE_NOOP("Badí' months", "'Izzat"),
    QT_TRANSLATE_NOOP("Badí' months", "Mashíyyat"), QT_TRANSLATE_NOOP("Badí' months", "'Ilm"),
    QT_TRANSLATE_NOOP("Badí' months", "Qudrat"),   QT_TRANSLATE_NOOP("Badí' months", "Qawl"),
    QT_TRANSLATE_NOOP("Badí' months", "Masá'il"),  QT_TRANSLATE_NOOP("Badí' months", "Sharaf"),
    QT_TRANSLATE_NOOP("Badí' months", "Sultán"),   QT_TRANSLATE_NOOP("Badí' months", "Mulk"),
    QT_TRANSLATE_NOOP("Badí' months", "Ayyám-i-Há"), QT_TRANSLATE_NOOP("Badí' months", "'Alá"),
};

// Indexed by the same month number as kMonthNames, so a name and its meaning share a row: row 2 is
// "Jalál" and "Glory". Row 0 only fills the gap, since months count from 1, and the checks below
// begin at row 1.
constexpr std::array<const char*, 21> kMonthMeanings{
    "",
    QT_TRANSLATE_NOOP("Badí' month meanings", "Splendor"),    QT_TRANSLATE_NOOP("Badí' month meanings", "Glory"),
    QT_TRANSLATE_NOOP("Badí' month meanings", "Beauty"),      QT_TRANSLATE_NOOP("Badí' month meanings", "Grandeur"),
    QT_TRANSLATE_NOOP("Badí' month meanings", "Light"),       QT_TRANSLATE_NOOP("Badí' month meanings", "Mercy"),
    QT_TRANSLATE_NOOP("Badí' month meanings", "Words"),       QT_TRANSLATE_NOOP("Badí' month meanings", "Perfection"),
    QT_TRANSLATE_NOOP("Badí' month meanings", "Names"),       QT_TRANSLATE_NOOP("Badí' month meanings", "Might"),
    QT_TRANSLATE_NOOP("Badí' month meanings", "Will"),        QT_TRANSLATE_NOOP("Badí' month meanings", "Knowledge"),
    QT_TRANSLATE_NOOP("Badí' month meanings", "Power"),       QT_TRANSLATE_NOOP("Badí' month meanings", "Speech"),
    QT_TRANSLATE_NOOP("Badí' month meanings", "Questions"),   QT_TRANSLATE_NOOP("Badí' month meanings", "Honor"),
    QT_TRANSLATE_NOOP("Badí' month meanings", "Sovereignty"), QT_TRANSLATE_NOOP("Badí' month meanings", "Dominion"),
    QT_TRANSLATE_NOOP("Badí' month meanings", "Intercalary"), QT_TRANSLATE_NOOP("Badí' month meanings", "Loftiness"),
};

// By std::chrono::weekday::c_encoding() (Sunday = 0).
constexpr std::array<const char*, 7> kBadiWeekdays{
    QT_TRANSLATE_NOOP("Badí' weekdays", "Jamál"),    QT_TRANSLATE_NOOP("Badí' weekdays", "Kamál"),
    QT_TRANSLATE_NOOP("Badí' weekdays", "Fidál"),    QT_TRANSLATE_NOOP("Badí' weekdays", "'Idál"),
    QT_TRANSLATE_NOOP("Badí' weekdays", "Istijlál"), QT_TRANSLATE_NOOP("Badí' weekdays", "Istiqlál"),
    QT_TRANSLATE_NOOP("Badí' weekdays", "Jalál"),
};

// The tables above are the calendar's own names (calendar/badi_names.h) as
// the translations look them up. A name that drifted from the calendar's
// would go untranslated without a word, so each is held to it here.
constexpr bool SameLettersAsciiCaseAside(std::string_view a, std::string_view b) {
    // Only A to Z are folded. The bytes of an accented letter in UTF-8 lie outside that range and
    // pass unchanged, so "I" matches "i", but "Á" would not match "á".
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    // The sizes are in bytes. Settling them first also keeps the loop, which runs over `a`, from
    // reading past the end of `b`.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

// Every month by its name; the intercalary days as their observance is spelt
// ("Ayyám-i-Há", where the calendar capitalises "Ayyám-I-Há").
constexpr bool MonthsAgree() {
    for (std::size_t month = 1; month < kMonthNames.size(); ++month) {
        const std::string_view listed = kMonthNames[month];
        // Both arms ask whether the names differ: row 19 with ASCII case set aside, every other
        // row byte for byte.
        if (month == kIntercalaryMonth ? !SameLettersAsciiCaseAside(listed, MonthNames[month].arabic)
                                       : listed != MonthNames[month].arabic)
            return false;
    }
    return true;
}

// Row 19 gets no exception here, unlike in MonthsAgree: "Intercalary" must match exactly as the
// other meanings do.
constexpr bool MeaningsAgree() {
    for (std::size_t month = 1; month < kMonthMeanings.size(); ++month)
        if (std::string_view(kMonthMeanings[month]) != MonthNames[month].english) return false;
    return true;
}

// Comparing row by row checks the order as well as the spelling: both tables must run from Sunday,
// or the index that BadiWeekdayName takes would pick another day's name.
constexpr bool WeekdaysAgree() {
    for (std::size_t day = 0; day < kBadiWeekdays.size(); ++day)
        if (std::string_view(kBadiWeekdays[day]) != WeekdayNames[day].arabic) return false;
    return true;
}

// Compares contents, not pointers, and needs the whole name: "Bahá" alone is not found, though
// "Feast of Bahá" is.
constexpr bool Listed(std::string_view name) {
    for (const char* listed : kObservanceNames)
        if (name == listed) return true;
    return false;
}

// Each month's Feast is named for the month, and the intercalary days'
// observance as the month.
constexpr bool FeastsAgree() {
    // The closing space belongs to the prefix, so that cutting it off "Feast of Jalál" leaves
    // exactly "Jalál" to compare with the month.
    constexpr std::string_view kFeastOf = "Feast of ";
    for (std::size_t month = 1; month < kMonthNames.size(); ++month) {
        // The intercalary days have no "Feast of" row; their own name must be listed instead. It
        // is taken from kMonthNames because Listed compares exactly and the calendar's capital "I"
        // would not match.
        if (month == kIntercalaryMonth) {
            if (!Listed(kMonthNames[month])) return false;
            continue;
        }
        bool found = false;
        // For month 1 only the plain "Feast of Bahá" counts: "Naw-Rúz and the Feast of Bahá" does
        // not start with the prefix.
        for (const std::string_view listed : kObservanceNames)
            found = found || (listed.starts_with(kFeastOf) && listed.substr(kFeastOf.size()) == MonthNames[month].arabic);
        if (!found) return false;
    }
    return true;
}

// Evaluated by the compiler, so renaming or reordering a month or weekday in one table alone stops
// the build. The Holy Days' names and the hours of commemoration in kObservanceNames are not among
// what these four compare.
static_assert(MonthsAgree());
static_assert(MeaningsAgree());
static_assert(WeekdaysAgree());
static_assert(FeastsAgree());

}  // namespace

// The English name is itself the key of the lookup, so a name must stand in kObservanceNames
// letter for letter to be found in the translations.
QString ObservanceTitle(const Observance& day) { return Translate("Observances", ListedName(day).c_str()); }

QString CommemorationWords(const Observance& day) {
    // A day with no hour of commemoration gives an empty QString without a lookup, which a caller
    // can test with isEmpty().
    if (day.commemoration.empty()) return {};
    // The std::string supplies the terminating null that a `const char*` needs, and as a temporary
    // it lives until the full expression ends, so the pointer holds throughout the call.
    return Translate("Observances", std::string(day.commemoration).c_str());
}

// The month number is the row itself: 2 gives "Jalál", 19 "Ayyám-i-Há" and 20 "'Alá". The context
// passed here must be spelt as in the table's QT_TRANSLATE_NOOP entries, or the lookup misses.
QString MonthName(BadiMonth month) {
    return Translate("Badí' months", kMonthNames.at(static_cast<std::size_t>(month)));  // throws outside 1 .. 20
}

// Bounds are checked by at() as in MonthName: 21 throws std::out_of_range.
QString MonthMeaning(BadiMonth month) {
    return Translate("Badí' month meanings", kMonthMeanings.at(static_cast<std::size_t>(month)));
}

// The weekday must be ok(): c_encoding() is then 0 to 6, and the index is not checked. Saturday is
// 6, "Jalál". That is also the name of month 2, and the separate contexts let a language render
// the two differently.
QString BadiWeekdayName(std::chrono::weekday weekday) {
    return Translate("Badí' weekdays", kBadiWeekdays[weekday.c_encoding()]);
}

// Each arg() fills the lowest marker still left, so the order of the calls is the order of day,
// month and year. The month's name goes in before the year, so a translated name must hold no
// marker such as %3. A month that MonthName rejects throws here too.
QString BadiDateText(const BadiDate& date) {
    return QStringLiteral("%1 %2 %3").arg(date.day).arg(MonthName(date.month)).arg(date.year);
}

}  // namespace orvadel
