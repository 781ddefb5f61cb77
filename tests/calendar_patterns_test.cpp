// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "calendar/badi_patterns.h"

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
