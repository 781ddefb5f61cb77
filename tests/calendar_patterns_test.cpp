// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "calendar/badi_patterns.h"
#include "tests/calendar_shorthands.h"

namespace orvadel {
namespace {

struct PatternCase {
    int year;
    unsigned month, day;
    std::string pattern;
    std::string expected;
};

const PatternCase kCases[] = {
    // Tuesday 21 March 2000 is 1 Bahá 157.
    {2000, 3, 21, "d mmma y BE", "1 Bahá 157 BE"},
    {2000, 3, 21, "d mmme y BE", "1 Splendor 157 BE"},
    {2000, 3, 21, "d/m/y BE", "1/1/157 BE"},
    {2000, 3, 21, "dd/mm/y BE", "01/01/157 BE"},
    {2000, 3, 21, "d mmmm y BE", "1 Bahá (Splendor) 157 BE"},
    {2000, 3, 21, "ddda, m y BE", "Fidál, 1 157 BE"},
    {2000, 3, 21, "dddd mmmm y BE", "Fidál (Grace) Bahá (Splendor) 157 BE"},
    {2000, 3, 21, "ddde d, mmme y BE", "Grace 1, Splendor 157 BE"},
    {2000, 3, 21, "", "1 Bahá (Splendor), 157 BE"},
    {2000, 3, 21, "yyyy-mm-dd", "157-01-01"},
    {2000, 3, 21, "DDDE, MMMA Y BE", "Grace, Bahá 157 BE"},
    {2000, 3, 21, "dddddd mmmmm yy", "Fidál (Grace) Bahá (Splendor) 157"},
    {2000, 3, 21, "Today is d", "To1a157 is 1"},
    {2000, 3, 21, "ddd d", "ddd d"},          // a bare run of three ends the scan
    {2000, 3, 21, "d ddd", "1 ddd"},
    {2000, 3, 21, "d mmm y", "1 mmm y"},
    {2000, 3, 21, "dddE", "Grace"},
    {2000, 3, 21, "ddddE", "Fidál (Grace)E"},  // a long run takes nothing after it
    {2000, 3, 21, "dddd", "Fidál (Grace)"},
    {2000, 3, 21, "mmme mmmE", "Splendor Splendor"},
    {2000, 3, 21, "ddd", "ddd"},
    {2000, 3, 21, "Ağustos", "Ağustos"},     // no tokens: copied as it stands
    {2000, 3, 21, "«d»", "«1»"},
    // Inserted names are never scanned again: "Kamál" and "Independence" hold m and d.
    {2000, 3, 27, "ddda", "Kamál"},
    {2000, 3, 24, "ddde/d", "Independence/4"},
    // Other dates.
    {2000, 2, 26, "ddda d, mmma y BE", "Jalál 1, Ayyám-I-Há 156 BE"},
    {2000, 2, 26, "d/m/y BE", "1/19/156 BE"},
    {2000, 2, 26, "mmme", "Intercalary"},
    {2000, 3, 2, "d/m/y BE", "1/20/156 BE"},
    {2000, 3, 2, "ddda, m mmma y BE", "Istijlál, 20 'Alá 156 BE"},
    {2000, 3, 2, "mmmm", "'Alá (Loftiness)"},
    {1998, 6, 26, "dd/mm/y BE", "03/06/155 BE"},
    {1844, 3, 20, "y", "-1"},
    {1844, 3, 20, "dd/mm/yy", "19/20/-1"},
    {1, 1, 1, "y", "-1844"},
};

TEST(FormatBadiDate, RendersEachPattern) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(FormatBadiDate(CivilDate::FromYmd(c.year, c.month, c.day), c.pattern), c.expected);
    }
}

TEST(FormatBadiDate, WeekdayNamesBeginTheWeekOnSaturday) {
    // 25 March 2000 was a Saturday; walk a week from there.
    const char* expected[] = {"Jalál (Glory)",        "Jamál (Beauty)",  "Kamál (Perfection)",
                              "Fidál (Grace)",        "'Idál (Justice)", "Istijlál (Majesty)",
                              "Istiqlál (Independence)"};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(FormatBadiDate(CivilDate::FromYmd(2000, 3, 25).PlusDays(i), "dddd"), expected[i]);
}

TEST(FormatBadiDate, MonthNamesFollowTheMonthNumbers) {
    // 1 of each month of year 157, then the intercalary days and 'Alá.
    for (int month = 1; month <= 18; ++month) {
        const auto date = CivilDate::FromYmd(2000, 3, 21).PlusDays(19 * (month - 1));
        EXPECT_EQ(FormatBadiDate(date, "m"), std::to_string(month));
        EXPECT_EQ(FormatBadiDate(date, "mmmm"), std::string(MonthNames[month].arabic) + " (" +
                                                    std::string(MonthNames[month].english) + ")");
    }
    EXPECT_EQ(FormatBadiDate(CivilDate::FromYmd(2001, 3, 15), "mmme mmma"), "Loftiness 'Alá");
}

// Names and digits in each script. The Latin rows are what every pattern
// rendered before there was a choice, kept byte for byte.
struct ScriptCase {
    const char* name;
    CivilDate date;
    ScriptChoice script;
    std::string_view pattern;
    std::string_view expected;
    BadiCalendar calendar = BadiCalendar::Fixed;
};

using testing::Ymd;
constexpr ScriptChoice kLatin{};
constexpr ScriptChoice kPersian{Script::Persian, Script::Persian};
constexpr ScriptChoice kArabic{Script::Arabic, Script::Arabic};

// 29 May 2027, a Saturday, is 13 'Azamat 184 in both calendars; 13 July 2027
// is 1 Kalimát; 1 March 2026 the fourth intercalary day; 2 March 2000 the
// first of 'Alá; 20 March 1844 the last day of the year before 1 BE.
const ScriptCase kScriptCases[] = {
    {"latin_names", Ymd(2027, 5, 29), kLatin, "d mmma y", "13 'Azamat 184"},
    {"latin_meanings", Ymd(2027, 5, 29), kLatin, "ddde, d mmme y", "Glory, 13 Grandeur 184"},
    {"latin_both", Ymd(2027, 5, 29), kLatin, "dddd, d mmmm y", "Jalál (Glory), 13 'Azamat (Grandeur) 184"},
    {"latin_padded", Ymd(2000, 3, 21), kLatin, "dd/mm/y", "01/01/157"},
    {"latin_intercalary", Ymd(2000, 2, 26), kLatin, "ddda d mmma y BE", "Jalál 1 Ayyám-I-Há 156 BE"},
    {"latin_ala", Ymd(2000, 3, 2), kLatin, "dddd, d mmmm y", "Istijlál (Majesty), 1 'Alá (Loftiness) 156"},
    {"latin_negative_year", Ymd(1844, 3, 20), kLatin, "dd/mm/y", "19/20/-1"},
    {"latin_bare_run_ends", Ymd(2027, 5, 29), kLatin, "d mmm y", "13 mmm y"},
    {"latin_bare_run_after_both", Ymd(2027, 5, 29), kLatin, "dddd mmmm ddd", "Jalál (Glory) 'Azamat (Grandeur) ddd"},
    {"latin_literal_text", Ymd(2027, 5, 29), kLatin, "(1) d.m.y — 2", "(1) 13.4.184 — 2"},

    {"persian_names", Ymd(2027, 5, 29), kPersian, "d mmma y", "۱۳ عظمت ۱۸۴"},
    {"persian_equinox", Ymd(2027, 5, 29), kPersian, "d mmma y", "۱۳ عظمت ۱۸۴", BadiCalendar::Equinox},
    {"persian_meanings", Ymd(2027, 5, 28), kPersian, "ddde، d mmme y", "بی\u200cنیازی، ۱۲ بزرگی ۱۸۴"},
    {"persian_both", Ymd(2027, 5, 29), kPersian, "dddd, d mmmm", "جلال (شکوه), ۱۳ عظمت (بزرگی)"},
    {"persian_kaf", Ymd(2027, 7, 13), kPersian, "ddda d mmma", "فضال ۱ کلمات"},
    {"persian_upper_case", Ymd(2000, 3, 21), kPersian, "DDDA MMME Y", "فضال درخشش ۱۵۷"},
    {"persian_padded", Ymd(2000, 3, 21), kPersian, "dd/mm/y", "۰۱/۰۱/۱۵۷"},
    {"persian_intercalary", Ymd(2026, 3, 1), kPersian, "d mmmm y", "۴ ایّام\u200cها (روزهای افزوده) ۱۸۲"},
    {"persian_ala", Ymd(2000, 3, 2), kPersian, "ddde d mmma", "شکوهمندی ۱ علاء"},
    {"persian_negative_year", Ymd(1844, 3, 20), kPersian, "d/m/y", "۱۹/۲۰/\u200e\u2212۱"},
    {"persian_bare_run_ends", Ymd(2027, 5, 29), kPersian, "d mmm y", "۱۳ mmm y"},
    {"persian_literal_text", Ymd(2027, 5, 29), kPersian, "(1) d.m.y — 2", "(1) ۱۳.۴.۱۸۴ — 2"},
    {"persian_fallback", Ymd(2027, 5, 29), kPersian, "", "۱۳ عظمت (بزرگی), ۱۸۴ BE"},

    {"arabic_names", Ymd(2027, 5, 29), kArabic, "d mmma y", "١٣ عظمة ١٨٤"},
    {"arabic_meanings", Ymd(2027, 5, 28), kArabic, "ddde، d mmme y", "الاستغناء، ١٢ الكبرياء ١٨٤"},
    {"arabic_both", Ymd(2027, 5, 29), kArabic, "dddd mmmm y", "جلال (المجد) عظمة (الكبرياء) ١٨٤"},
    {"arabic_kaf", Ymd(2027, 7, 13), kArabic, "ddda d mmma", "فضال ١ كلمات"},
    {"arabic_padded", Ymd(2000, 3, 21), kArabic, "dd/mm/y", "٠١/٠١/١٥٧"},
    {"arabic_intercalary", Ymd(2000, 2, 26), kArabic, "ddda d mmma y", "جلال ١ أيام الهاء ١٥٦"},
    {"arabic_ala", Ymd(2000, 3, 2), kArabic, "dddd d mmmm", "استجلال (الهيبة) ١ علاء (السمو)"},
    {"arabic_negative_year", Ymd(1, 1, 1), kArabic, "d mmma y", "٢ شرف \u061c-١٨٤٤"},
    {"arabic_bare_run_ends", Ymd(2000, 3, 21), kArabic, "dddd mmmm ddd", "فضال (النعمة) بهاء (الضياء) ddd"},

    {"persian_names_latin_digits", Ymd(2027, 5, 29), {Script::Persian, Script::Latin}, "d mmma y", "13 عظمت 184"},
    {"latin_names_arabic_digits", Ymd(2027, 5, 29), {Script::Latin, Script::Arabic}, "d mmme y", "١٣ Grandeur ١٨٤"},
    {"arabic_names_persian_digits", Ymd(2027, 5, 29), {Script::Arabic, Script::Persian}, "dd mmma", "۱۳ عظمة"},
};

TEST(FormatBadiDate, WritesNamesAndDigitsInTheChosenScript) {
    for (const auto& c : kScriptCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FormatBadiDate(c.date, c.pattern, c.calendar, c.script), c.expected);
        if (c.script == kLatin) {  // as every call written before the choice renders
            EXPECT_EQ(FormatBadiDate(c.date, c.pattern, c.calendar), c.expected);
        }
    }
}

// How the time grows with the pattern's length is measured in
// bench/calendar_bench.cpp (FormatLongPattern and FormatLongRun).
TEST(FormatBadiDate, LongPatternsRenderInFull) {
    const auto date = CivilDate::FromYmd(2000, 3, 21);
    // One run of 40,000 d is a single weekday token.
    EXPECT_EQ(FormatBadiDate(date, std::string(40000, 'd')), "Fidál (Grace)");
    // Half a million day tokens: every one is rendered.
    std::string many;
    for (int i = 0; i < 500000; ++i) many += "d ";
    const std::string rendered = FormatBadiDate(date, many);
    EXPECT_EQ(rendered.size(), many.size());
    EXPECT_EQ(rendered.find_first_not_of("1 "), std::string::npos);
}

}  // namespace
}  // namespace orvadel
