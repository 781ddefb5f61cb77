// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <stdexcept>

#include "listings/month_grid.h"

namespace orvadel {
namespace {

// Checks the text MonthGrid gives for one Badí' month from a year, a month, a calendar and an
// optional day to highlight. The first case compares a whole listing, so heading, span, column
// widths, marks and entries are all fixed at once. The others search for just the fragment that
// their special year or month changes.
TEST(MonthGrid, QawlOfTheFixedCalendarWithItsHolyDaysAndToday) {
    // 23 November 2026 is a Monday, so two empty cells of ten columns come before day 1. Day 4 is
    // both highlighted and a Holy Day: the escape codes enclose " 4 11-26" and the "+" follows the
    // reset.
    EXPECT_EQ(MonthGrid(183, 14, BadiCalendar::Fixed, CivilDate::FromYmd(2026, 11, 26)).toStdString(),
              "Qawl (Speech) 183 BE, fixed calendar\n"
              "2026-11-23 to 2026-12-11\n"
              "Sat       Sun       Mon       Tue       Wed       Thu       Fri\n"
              "                     1 11-23*  2 11-24   3 11-25  \x1b[7m 4 11-26\x1b[0m+  5 11-27\n"
              " 6 11-28+  7 11-29   8 11-30   9 12-01  10 12-02  11 12-03  12 12-04\n"
              "13 12-05  14 12-06  15 12-07  16 12-08  17 12-09  18 12-10  19 12-11\n"
              "\n"
              " 1 2026-11-23  Feast of Qawl\n"
              " 4 2026-11-26  Day of the Covenant\n"
              " 6 2026-11-28  Ascension of 'Abdu'l-Bahá\n"
              "Each day begins at sunset on the evening before.\n");
}

// Ayyám-i-Há has as many days as the year needs: five before a leap February.
TEST(MonthGrid, AyyamIHaOfALeapYearHasFiveDays) {
    const std::string grid = MonthGrid(156, 19, BadiCalendar::Fixed, std::nullopt).toStdString();
    EXPECT_EQ(grid.substr(0, grid.find('\n')), "Ayyám-i-Há (Intercalary) 156 BE, fixed calendar")
        << "the listings spell the days as their observance is spelt";
    EXPECT_NE(grid.find("2000-02-26 to 2000-03-01\n"), std::string::npos);
    // 26 February 2000 is a Saturday, the first column, so the row begins right after the line
    // break.
    EXPECT_NE(grid.find("\n 1 02-26   2 02-27   3 02-28   4 02-29   5 03-01\n"), std::string::npos);
    EXPECT_EQ(grid.find('\x1b'), std::string::npos) << "nothing is highlighted without a day to highlight";
}

// Naw-Rúz is the day of the Feast of Bahá: one entry names both.
TEST(MonthGrid, NawRuzAndTheFeastOfBahaAreOneEntry) {
    const std::string grid = MonthGrid(183, 1, BadiCalendar::Fixed, std::nullopt).toStdString();
    // Where a day is both Holy Day and Feast, the "+" stands and the "*" is dropped.
    EXPECT_NE(grid.find(" 1 03-21+ "), std::string::npos);
    // The match runs on into the closing sentence, so a second entry for the Feast would break it.
    EXPECT_NE(grid.find("\n 1 2026-03-21  Naw-Rúz and the Feast of Bahá\nEach day begins"), std::string::npos)
        << grid;
}

// 'Alá of 221 BE hangs on the computed Naw-Rúz of 2065; its Mulk does not.
TEST(MonthGrid, DaysReckonedByTheProgramAreMarkedProvisional) {
    const std::string ala = MonthGrid(221, 20, BadiCalendar::Equinox, std::nullopt).toStdString();
    EXPECT_NE(ala.find("Feast of 'Alá (provisional)\n"), std::string::npos) << ala;
    EXPECT_NE(ala.find("The Fast (provisional)\n"), std::string::npos) << ala;
    EXPECT_EQ(MonthGrid(221, 18, BadiCalendar::Equinox, std::nullopt).toStdString().find("provisional"),
              std::string::npos);
    // The same month in the fixed calendar bears no mark: the year alone does not make a day
    // provisional.
    EXPECT_EQ(MonthGrid(221, 20, BadiCalendar::Fixed, std::nullopt).toStdString().find("provisional"),
              std::string::npos);
}

TEST(MonthGrid, TheEquinoxCalendarsLastMonthIsShownAndTheNextRefused) {
    EXPECT_NE(MonthGrid(508, 20, BadiCalendar::Equinox, std::nullopt).toStdString().find("to 2352-03-20\n"),
              std::string::npos);
    // This month would begin on 2352-03-21, the day after the last one shown above.
    EXPECT_THROW(MonthGrid(509, 1, BadiCalendar::Equinox, std::nullopt), std::out_of_range);
}

}  // namespace
}  // namespace orvadel
