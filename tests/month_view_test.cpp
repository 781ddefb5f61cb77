// SPDX-License-Identifier: GPL-3.0-or-later
// The month view: the marks of known months, moving by keys and buttons
// across a year's end, today's frame, the stamp of a chosen day, the
// mirrored grid of Persian, and the facts it reads from the settings.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "compose/compose.h"
#include "listings/fast_listing.h"
#include "listings/observance_listing.h"
#include "month_view/month_view_program.h"
#include "tests/doubles/fake_host.h"
#include "tests/month_view_fixture.h"

namespace orvadel {
namespace {

using testing::CellOf;
using testing::DayCells;
using testing::Month;
using testing::MonthViewTest;
using testing::kCovenant183;

// Opens month views through the shared fixture, drives them with keys, clicks and direct calls,
// and compares what they show with dates worked out beforehand. The window tests find a day's cell
// with CellOf and read its text, place, colour, role or tool tip. The fixture's `today` and
// `stamper` are shared with the view, so a test sets them before opening one, or changes `today`
// afterwards and calls CheckToday. Larger tables feed parameterised tests, smaller ones a loop
// inside the test. The last two tests open no window: they check the parsing of a month argument
// and the facts read from a fake host's store and clock.
struct MarkRow {
    const char* name;
    // Year, month and calendar choose the sheet that is opened; `day` is the civil date looked up
    // on it, so a date outside that month makes the row fail.
    BadiYear year;
    BadiMonth month;
    BadiCalendar calendar;
    CivilDate day;
    const char* text;  // the cell's two lines
    // Both count from 0, the week from the row that holds the month's first day.
    int week, column;  // where it stands, columns from Saturday
    bool coloured;
};

// GoogleTest finds this by the argument's type when it prints a parameter; without it a failing
// row would show as raw bytes.
void PrintTo(const MarkRow& row, std::ostream* out) { *out << row.name; }

// The place follows from the weekday of the month's first day. The Fast of 184 begins on Thursday
// 2028-03-02, column 5, so its 19th day stands 18 cells on: 5 + 18 = 23, which is week 3, column
// 2. The last two rows are a pair: 2065-03-02 is day 2 by the equinox calendar, whose month begins
// on 1 March, and day 1 by the fixed one, so the same date differs in number and marks.
const MarkRow kMarkRows[] = {
    {"Naw-Rúz, a Holy Day and the Feast of Bahá", 184, 1, BadiCalendar::Fixed, CivilDate::FromYmd(2027, 3, 21),
     "1 +*\n03-21", 0, 1, true},
    {"the Feast of Qawl", 183, 14, BadiCalendar::Fixed, CivilDate::FromYmd(2026, 11, 23), "1 *\n11-23", 0, 2, true},
    {"the Day of the Covenant", 183, 14, BadiCalendar::Fixed, kCovenant183, "4 +\n11-26", 0, 5, true},
    {"the Ascension of 'Abdu'l-Bahá, in the second week", 183, 14, BadiCalendar::Fixed,
     CivilDate::FromYmd(2026, 11, 28), "6 +\n11-28", 1, 0, true},
    {"a day kept as no other", 183, 14, BadiCalendar::Fixed, CivilDate::FromYmd(2026, 11, 24), "2\n11-24", 0, 3,
     false},
    {"the fifth day of Ayyám-i-Há before a leap February", 184, 19, BadiCalendar::Fixed,
     CivilDate::FromYmd(2028, 3, 1), "5 \u25CA\n03-01", 0, 4, true},
    {"the Fast's first day, the Feast of 'Alá", 184, 20, BadiCalendar::Fixed, CivilDate::FromYmd(2028, 3, 2),
     "1 *\u25CB\n03-02", 0, 5, true},
    {"the Fast's last day", 184, 20, BadiCalendar::Fixed, CivilDate::FromYmd(2028, 3, 20), "19 \u25CB\n03-20", 3,
     2, true},
    {"Naw-Rúz at the equinox, a day before the fixed one", 185, 1, BadiCalendar::Equinox,
     CivilDate::FromYmd(2028, 3, 20), "1 +*\n03-20", 0, 2, true},
    {"a Fast day hanging on a reckoned Naw-Rúz", 221, 20, BadiCalendar::Equinox, CivilDate::FromYmd(2065, 3, 2),
     "2 \u25CB?\n03-02", 0, 2, true},
    {"the same day in the fixed calendar, on the published rule", 221, 20, BadiCalendar::Fixed,
     CivilDate::FromYmd(2065, 3, 2), "1 *\u25CB\n03-02", 0, 2, true},
};

// The month view's fixture is a test class already, so the parameter comes from
// WithParamInterface; TestWithParam would bring in a second test base.
class MarksOfKnownMonths : public MonthViewTest, public ::testing::WithParamInterface<MarkRow> {};

TEST_P(MarksOfKnownMonths, EachDayShowsItsDatesAndItsMarksInSymbolAndColour) {
    const MarkRow& row = GetParam();
    auto view = Open(Month(row.year, row.month), row.calendar);
    // The lookup goes by civil date and not by position, so that the week and the column can be
    // checked as results.
    QTableWidgetItem* cell = CellOf(*view, row.day);
    // Ends the test here when the sheet has no such day, since the checks below dereference the
    // cell.
    ASSERT_NE(cell, nullptr) << IsoDate(row.day.Days()).toStdString();
    EXPECT_EQ(cell->text(), QString::fromUtf8(row.text));
    EXPECT_EQ(cell->row(), row.week);
    EXPECT_EQ(cell->column(), row.column);
    // The colour says it too, never alone: an unmarked day keeps the grid's own.
    EXPECT_EQ(cell->background().style() != Qt::NoBrush, row.coloured);
}

// Rows are numbered in the test names because theirs hold spaces, commas and accents, which
// GoogleTest does not accept there. The readable name still appears through PrintTo.
INSTANTIATE_TEST_SUITE_P(Rows, MarksOfKnownMonths, ::testing::ValuesIn(kMarkRows),
                         [](const ::testing::TestParamInfo<MarkRow>& info) { return std::to_string(info.index); });

// Ayyám-i-Há is month 19 in these dates and 'Alá month 20. Its length is what February leaves
// over: 26 February to 1 March is five days in 2028, which has a 29th, and four in 2027.
TEST_F(MonthViewTest, TheMonthsLengthTitleAndLegendAreThoseOfTheCalendar) {
    struct Row {
        const char* name;
        BadiDate month;
        BadiCalendar calendar;
        size_t days;
        const char* title;
        const char* range;
        QStringList legend;
    };
    // The fourth row has both kinds of mark on a reckoned month: the question mark follows the
    // symbol in the legend, and the words say "provisional" as well.
    const Row rows[] = {
        {"Qawl with its Feast and two Holy Days", Month(183, 14), BadiCalendar::Fixed, 19, "Qawl (Speech) 183 BE",
         "2026-11-23 to 2026-12-11, fixed calendar",
         {"* 1  Feast of Qawl", "+ 4  Day of the Covenant", "+ 6  Ascension of 'Abdu'l-Bahá"}},
        {"Ayyám-i-Há of a leap year", Month(184, 19), BadiCalendar::Fixed, 5, "Ayyám-i-Há (Intercalary) 184 BE",
         "2028-02-26 to 2028-03-01, fixed calendar", {"\u25CA 1 to 5  Ayyám-i-Há"}},
        {"Ayyám-i-Há of a common year", Month(183, 19), BadiCalendar::Fixed, 4, "Ayyám-i-Há (Intercalary) 183 BE",
         "2027-02-26 to 2027-03-01, fixed calendar", {"\u25CA 1 to 4  Ayyám-i-Há"}},
        {"the Fast, reckoned", Month(221, 20), BadiCalendar::Equinox, 19, "'Alá (Loftiness) 221 BE",
         "2065-03-01 to 2065-03-19, equinox calendar",
         {"*? 1  Feast of 'Alá (provisional)", "\u25CB? 1 to 19  The Fast (provisional)"}},
    };
    for (const Row& row : rows) {
        // The checks below stand on the same source lines for each row, so the trace is what tells
        // a failing row from the others.
        SCOPED_TRACE(row.name);
        auto view = Open(row.month, row.calendar);
        EXPECT_EQ(DayCells(*view).size(), row.days);
        EXPECT_EQ(view->title->text(), QString::fromUtf8(row.title));
        EXPECT_EQ(view->range->text(), QString::fromUtf8(row.range));
        // Compared as one text, so a missing line, an extra one or a changed order fails too.
        EXPECT_EQ(view->legend->text(), row.legend.join('\n'));
    }
}

// The place's hours as the listings give them: the same words for the same
// day, from the same functions.
TEST_F(MonthViewTest, ADaysToolTipGivesItsNamesAndItsHoursAtThePlace) {
    // Both functions give an offset of zero, so clock time and standard time agree and the hours
    // do not hang on the zone data of the machine.
    const ListingPlace london{astro::Place{51.5074, -0.1278}, QStringLiteral("London, 51.51° N 0.13° W"),
                              QStringLiteral("UTC"), [](Instant) { return std::chrono::seconds{0}; },
                              [](Instant) { return std::chrono::seconds{0}; }};
    auto view = Open(Month(183, 14), BadiCalendar::Fixed, london);
    const QString ascension = CellOf(*view, CivilDate::FromYmd(2026, 11, 28))->toolTip();
    EXPECT_TRUE(ascension.contains("Jalál, 6 Qawl 183 BE")) << ascension.toStdString();
    EXPECT_TRUE(ascension.contains("Sat 2026-11-28"));
    EXPECT_TRUE(ascension.contains("Ascension of 'Abdu'l-Bahá, a Holy Day")) << ascension.toStdString();
    // The expected words are taken from the listing at run time and not written out here: a change
    // in how hours are reckoned moves both sides, while a difference between tool tip and listing
    // still fails.
    const QString listing = QString::fromUtf8(HolyDayListing(183, BadiCalendar::Fixed, london));
    // value(0) gives an empty string when no line has the date, which the assertion below turns
    // into a plain failure with the whole listing.
    const QString line = listing.split('\n').filter("2026-11-28").value(0);
    ASSERT_FALSE(line.isEmpty()) << listing.toStdString();
    // "begins Fri 15:54" and "at 01:00 (01:00 standard time)", as the listing words them.
    const QString begins = line.mid(line.indexOf("begins"), QStringLiteral("begins Fri 15:54").size());
    // The piece cut out is as long as "begins Fri 15:54", which fits other days too, since the
    // weekday has three letters and the hour five characters. What follows on the line is left
    // out.
    EXPECT_TRUE(ascension.contains("The day " + begins)) << begins.toStdString() << " in " << ascension.toStdString();
    // 13 is the length of "commemorated " with its space, so `at` runs from the hour to the end of
    // the line.
    const QString at = line.mid(line.indexOf("commemorated ") + 13);
    // The tool tip is rich text, so the listing's plain words have to be escaped before they can
    // be found in it.
    EXPECT_TRUE(ascension.contains("Commemorated " + at.toHtmlEscaped())) << at.toStdString();

    // A day of the Fast: its sunrise and sunset as the Fast's listing has them.
    auto fast = Open(Month(184, 20), BadiCalendar::Fixed, london);
    // The Fast of 184 begins on 2 March 2028, so 10 March is its ninth day, as the check below
    // expects.
    const QString tip = CellOf(*fast, CivilDate::FromYmd(2028, 3, 10))->toolTip();
    const QString fastLine = QString::fromUtf8(FastListing(184, BadiCalendar::Fixed, london)).split('\n').filter("2028-03-10").value(0);
    // The anchored pattern keeps the words that are a bare hour and nothing more. The date and the
    // words around the times drop out, which should leave sunrise first and sunset second.
    const QStringList times = fastLine.split(' ', Qt::SkipEmptyParts).filter(QRegularExpression("^[0-9]{2}:[0-9]{2}$"));
    // Has to stop the test on another count, because both entries are indexed below.
    ASSERT_EQ(times.size(), 2) << fastLine.toStdString();
    EXPECT_TRUE(tip.contains("Day 9 of the Fast"));
    EXPECT_TRUE(tip.contains(QStringLiteral("Fasting from sunrise %1 to sunset %2").arg(times[0], times[1])))
        << tip.toStdString();

    // Without a place: no hours, the data's own words for the hour.
    auto nowhere = Open(Month(183, 14));
    // The same day as `ascension` above, from a view opened without a place, so the two tips
    // differ by the place alone.
    const QString plain = CellOf(*nowhere, CivilDate::FromYmd(2026, 11, 28))->toolTip();
    EXPECT_FALSE(plain.contains("begins"));
    EXPECT_TRUE(plain.contains("Commemorated at 1 a.m., local standard time")) << plain.toStdString();
    EXPECT_FALSE(nowhere->footer->text().contains("Hours at"));
    // The earlier view is still open, and its footer shows that the missing "Hours at" comes from
    // the missing place.
    EXPECT_TRUE(view->footer->text().contains("London"));
}

// A place's name is the user's text: shown, never read as markup.
TEST_F(MonthViewTest, APlacesNameInATipIsNeverMarkup) {
    // The name holds a tag and an ampersand, the two things that would change if it were read as
    // markup or escaped once too often.
    const ListingPlace odd{astro::Place{51.5, 0.0}, QStringLiteral("<b>Bold</b> & Co"), QStringLiteral("UTC"),
                           [](Instant) { return std::chrono::seconds{0}; },
                           [](Instant) { return std::chrono::seconds{0}; }};
    auto view = Open(Month(183, 14), BadiCalendar::Fixed, odd);
    EXPECT_TRUE(view->footer->text().contains("<b>Bold</b> & Co"));
    // text() returns the string as it was set, however it is drawn, so the format has to be
    // checked as well: a QLabel left to decide for itself may take such a name for rich text.
    EXPECT_EQ(view->footer->textFormat(), Qt::PlainText);
}

struct MoveRow {
    const char* name;
    CivilDate from;
    // Pressed in this order, each on the selection the one before it left.
    std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
    CivilDate to;
};

void PrintTo(const MoveRow& row, std::ostream* out) { *out << row.name; }

// Moves by month or year keep the number of the day where the month reached has it. Page Down from
// the 19th of 'Alá gives the 19th of Bahá, 21 March + 18 = 8 April 2028, but from Mulk 19 it stops
// at the last of five days, 1 March. In the End and Home row, End goes to 11 December, Right to 12
// December, the first of the next month, and Home stays there.
const MoveRow kMoveRows[] = {
    {"Page Down from the Fast's last day to the next year's Bahá", CivilDate::FromYmd(2028, 3, 20),
     {{Qt::Key_PageDown, Qt::NoModifier}}, CivilDate::FromYmd(2028, 4, 8)},
    {"Page Up from Naw-Rúz back into 'Alá", CivilDate::FromYmd(2027, 3, 21), {{Qt::Key_PageUp, Qt::NoModifier}},
     CivilDate::FromYmd(2027, 3, 2)},
    {"Page Down from Mulk 19 to Ayyám-i-Há's last day", CivilDate::FromYmd(2028, 2, 25),
     {{Qt::Key_PageDown, Qt::NoModifier}}, CivilDate::FromYmd(2028, 3, 1)},
    {"Ctrl+Page Up a year back", CivilDate::FromYmd(2027, 3, 21), {{Qt::Key_PageUp, Qt::ControlModifier}},
     CivilDate::FromYmd(2026, 3, 21)},
    {"Ctrl+Page Down a year on, into a leap Ayyám-i-Há", CivilDate::FromYmd(2027, 2, 26),
     {{Qt::Key_PageDown, Qt::ControlModifier}}, CivilDate::FromYmd(2028, 2, 26)},
    {"Right from the Fast's last day over the year's end", CivilDate::FromYmd(2028, 3, 20),
     {{Qt::Key_Right, Qt::NoModifier}}, CivilDate::FromYmd(2028, 3, 21)},
    {"Left from Naw-Rúz over the year's end", CivilDate::FromYmd(2028, 3, 21), {{Qt::Key_Left, Qt::NoModifier}},
     CivilDate::FromYmd(2028, 3, 20)},
    {"Up a week, out of Ayyám-i-Há into Mulk", CivilDate::FromYmd(2028, 2, 27), {{Qt::Key_Up, Qt::NoModifier}},
     CivilDate::FromYmd(2028, 2, 20)},
    {"Down a week", CivilDate::FromYmd(2026, 11, 23), {{Qt::Key_Down, Qt::NoModifier}},
     CivilDate::FromYmd(2026, 11, 30)},
    {"End and Home of the month", CivilDate::FromYmd(2026, 11, 26),
     {{Qt::Key_End, Qt::NoModifier}, {Qt::Key_Right, Qt::NoModifier}, {Qt::Key_Home, Qt::NoModifier}},
     CivilDate::FromYmd(2026, 12, 12)},
    {"Ctrl+Home back to today", CivilDate::FromYmd(2030, 1, 1), {{Qt::Key_Home, Qt::ControlModifier}}, kCovenant183},
};

class Moving : public MonthViewTest, public ::testing::WithParamInterface<MoveRow> {};

TEST_P(Moving, TheKeysMoveTheSelectedDayAndTheMonthWithIt) {
    const MoveRow& row = GetParam();
    // Ctrl+Home goes to this day, so it is fixed before the view is opened.
    today = kCovenant183;
    // Opens the month that holds the start. ToBadiDate names it, and day 1 stands for the month as
    // a whole.
    auto view = Open(BadiDate{ToBadiDate(row.from).year, ToBadiDate(row.from).month, 1});
    // The step is the difference from whatever day is selected after opening, so the start is
    // reached without relying on which day that is.
    view->MoveByDays(row.from.DaysSince(view->Selected()));
    // A wrong start would make the result below meaningless, so the test ends here.
    ASSERT_EQ(view->Selected(), row.from);
    for (const auto& [key, modifiers] : row.keys) QTest::keyClick(view->grid, key, modifiers);
    // Compared as ISO text, so that a failure prints two readable dates.
    EXPECT_EQ(IsoDate(view->Selected().Days()), IsoDate(row.to.Days()));
    const BadiDate shown = ToBadiDate(row.to);
    // The sheet has to follow the selection: a day picked in the next month with the old month
    // still shown would pass the date check alone.
    EXPECT_EQ(view->Sheet().year, shown.year);
    EXPECT_EQ(view->Sheet().month, shown.month);
    // The grid's current cell is the selected day's.
    ASSERT_NE(CellOf(*view, row.to), nullptr);
    // The assertion above rules out a missing cell; without it two null pointers would compare
    // equal here.
    EXPECT_EQ(view->grid->currentItem(), CellOf(*view, row.to));
}

INSTANTIATE_TEST_SUITE_P(Rows, Moving, ::testing::ValuesIn(kMoveRows),
                         [](const ::testing::TestParamInfo<MoveRow>& info) { return std::to_string(info.index); });

TEST_F(MonthViewTest, TheButtonsMoveByMonthsAndYearsAcrossTheYearsEnd) {
    struct Row {
        const char* name;
        // A pointer to a member, so that a row can name a button before there is a view to take it
        // from.
        QPushButton* MonthView::*button;
        CivilDate from, to;
    };
    // The day number is kept across the year's end: 5 March 2028 is the 4th of 'Alá, and 21 March
    // + 3 = 24 March is the 4th of Bahá.
    const Row rows[] = {
        {"next month from 'Alá", &MonthView::nextMonth, CivilDate::FromYmd(2028, 3, 5), CivilDate::FromYmd(2028, 3, 24)},
        {"previous month from Bahá", &MonthView::previousMonth, CivilDate::FromYmd(2028, 3, 23),
         CivilDate::FromYmd(2028, 3, 4)},
        {"next year", &MonthView::nextYear, CivilDate::FromYmd(2027, 3, 2), CivilDate::FromYmd(2028, 3, 2)},
        {"previous year", &MonthView::previousYear, CivilDate::FromYmd(2028, 3, 21), CivilDate::FromYmd(2027, 3, 21)},
        {"today", &MonthView::todayButton, CivilDate::FromYmd(2001, 1, 1), kCovenant183},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto view = Open();
        // Open() starts on today, so the step may be long and negative, as in the row that starts
        // in 2001.
        view->MoveByDays(row.from.DaysSince(view->Selected()));
        // The ->* operator needs the plain pointer, hence get(); the name after it binds first, so
        // no brackets are needed.
        QTest::mouseClick(view.get()->*row.button, Qt::LeftButton);
        EXPECT_EQ(IsoDate(view->Selected().Days()), IsoDate(row.to.Days()));
    }
}

// The first month of the era and the equinox calendar's last: no way further.
TEST_F(MonthViewTest, AtTheCalendarsEndsTheWayFurtherIsClosed) {
    // Year 1, month 1 opens on its first day, so both ways back are closed at once and the two
    // keys below must leave the selection alone.
    auto first = Open(Month(1, 1));
    EXPECT_EQ(first->Selected(), CivilDate::FromYmd(1844, 3, 21));
    EXPECT_FALSE(first->previousMonth->isEnabled());
    EXPECT_FALSE(first->previousYear->isEnabled());
    QTest::keyClick(first->grid, Qt::Key_Left);
    QTest::keyClick(first->grid, Qt::Key_PageUp);
    EXPECT_EQ(first->Selected(), CivilDate::FromYmd(1844, 3, 21));

    auto last = Open(Month(508, 20), BadiCalendar::Equinox);
    // End comes first: the way on by single days is closed at the month's last day, not at its
    // first.
    QTest::keyClick(last->grid, Qt::Key_End);
    // Kept for the comparisons below, where the keys, and then a month past the end, have to come
    // to this same day.
    const CivilDate end = last->Selected();
    EXPECT_EQ(IsoDate(end.Days()), "2352-03-20");
    EXPECT_FALSE(last->nextMonth->isEnabled());
    QTest::keyClick(last->grid, Qt::Key_Right);
    QTest::keyClick(last->grid, Qt::Key_PageDown);
    EXPECT_EQ(last->Selected(), end);

    // A month asked for past the end opens the last one there is.
    auto beyond = Open(Month(600, 1), BadiCalendar::Equinox);
    // Year 600 is brought back to the last day of year 508's last month, not to the first day of
    // that month.
    EXPECT_EQ(beyond->Selected(), end);
}

TEST_F(MonthViewTest, TodayIsFramedAndBoldInItsMonthAlone) {
    auto view = Open();
    EXPECT_EQ(view->Selected(), kCovenant183) << "opens on today";
    int framed = 0;
    for (QTableWidgetItem* cell : DayCells(*view)) {
        const bool isToday = cell == CellOf(*view, kCovenant183);
        // The role and the bold font are checked against the same test, so neither can mark a day
        // that the other leaves out.
        EXPECT_EQ(cell->data(MonthView::kTodayRole).toBool(), isToday);
        EXPECT_EQ(cell->font().bold(), isToday);
        framed += isToday;
    }
    // Needed beside the loop: if today had no cell, the loop would expect no mark anywhere and
    // pass.
    EXPECT_EQ(framed, 1);
    EXPECT_TRUE(CellOf(*view, kCovenant183)->toolTip().contains("Today<br>"));
    QTest::keyClick(view->grid, Qt::Key_PageDown);
    for (QTableWidgetItem* cell : DayCells(*view)) EXPECT_FALSE(cell->data(MonthView::kTodayRole).toBool());

    // The day changes while the window is open: the frame follows it.
    QTest::keyClick(view->grid, Qt::Key_PageUp);
    // Changes the fixture's day under the open view. The frame is expected to move when CheckToday
    // runs, here called by hand.
    today = kCovenant183.PlusDays(1);
    view->CheckToday();
    EXPECT_FALSE(CellOf(*view, kCovenant183)->data(MonthView::kTodayRole).toBool());
    EXPECT_TRUE(CellOf(*view, kCovenant183.PlusDays(1))->data(MonthView::kTodayRole).toBool());
}

TEST_F(MonthViewTest, AClockOutsideTheCalendarLeavesNoDayFramed) {
    // An empty `today` stands for a clock whose date the calendar cannot give.
    today.reset();
    // The month is named, so the test does not depend on where a view without a today would open.
    auto view = Open(Month(183, 14));
    EXPECT_FALSE(view->todayButton->isEnabled());
    for (QTableWidgetItem* cell : DayCells(*view)) EXPECT_FALSE(cell->data(MonthView::kTodayRole).toBool());
}

TEST_F(MonthViewTest, EnterAndADoubleClickStampTheirDay) {
    auto view = Open();
    // The view opens on the Day of the Covenant, so one step right makes the 27th the day that
    // Return stamps.
    QTest::keyClick(view->grid, Qt::Key_Right);
    QTest::keyClick(view->grid, Qt::Key_Return);
    const CivilDate ridvan = CivilDate::FromYmd(2026, 12, 5);  // 13 Qawl
    QTableWidgetItem* cell = CellOf(*view, ridvan);
    // The rectangle is in the viewport's coordinates, which is why the clicks go to the viewport
    // and not to the grid.
    const QRect place = view->grid->visualItemRect(cell);
    // A double click as the window system delivers it: a click, then the second press.
    QTest::mouseClick(view->grid->viewport(), Qt::LeftButton, Qt::NoModifier, place.center());
    QTest::mouseDClick(view->grid->viewport(), Qt::LeftButton, Qt::NoModifier, place.center());
    // Two stamps in all: one from the key and one from the double click. The single click before
    // it must add none, and the count guards the indexing below.
    ASSERT_EQ(stamper.stamped.size(), 2u);
    EXPECT_EQ(stamper.stamped[0], kCovenant183.PlusDays(1));
    EXPECT_EQ(stamper.stamped[1], ridvan);
    EXPECT_EQ(view->Selected(), ridvan);
    EXPECT_TRUE(view->status->isHidden());
    // A blank cell before the month's first day stamps nothing.
    const QPoint blank = view->grid->visualRect(view->grid->model()->index(0, 0)).center();
    QTest::mouseClick(view->grid->viewport(), Qt::LeftButton, Qt::NoModifier, blank);
    QTest::mouseDClick(view->grid->viewport(), Qt::LeftButton, Qt::NoModifier, blank);
    EXPECT_EQ(stamper.stamped.size(), 2u);
}

TEST_F(MonthViewTest, AStampThatCannotStartSaysSoInTheWindow) {
    // Makes the stamper double report this failure in place of a start.
    stamper.failure = QStringLiteral("cannot run /opt/orvadel");
    auto view = Open();
    // The keypad's Enter is a key of its own in Qt, apart from the Return pressed in the test
    // above.
    QTest::keyClick(view->grid, Qt::Key_Enter);
    EXPECT_FALSE(view->status->isHidden());
    EXPECT_TRUE(view->status->text().contains("cannot run /opt/orvadel"));
}

// Persian reads from the right: Saturday is the rightmost column, the
// arrow keys follow the reading, and the way back is on the right.
TEST_F(MonthViewTest, PersianIsMirrored) {
    // The direction belongs to the whole application, so the destructor puts it back even when the
    // test ends early. Declared before the view, it is set when the view is built and outlives it.
    struct ReadFromTheRight {
        ReadFromTheRight() { QApplication::setLayoutDirection(Qt::RightToLeft); }
        ~ReadFromTheRight() { QApplication::setLayoutDirection(Qt::LeftToRight); }
    } persian;
    auto view = Open(Month(183, 14));
    EXPECT_EQ(view->layoutDirection(), Qt::RightToLeft);
    // Row 1 is a full week from Saturday to Friday; row 0 begins with blank cells.
    const QRect saturday = view->grid->visualRect(view->grid->model()->index(1, 0));
    const QRect friday = view->grid->visualRect(view->grid->model()->index(1, 6));
    EXPECT_GT(saturday.left(), friday.left());
    EXPECT_GT(view->previousMonth->x(), view->nextMonth->x());
    EXPECT_GT(view->previousYear->x(), view->previousMonth->x());
    view->MoveByDays(kCovenant183.DaysSince(view->Selected()));
    QTest::keyClick(view->grid, Qt::Key_Left);
    EXPECT_EQ(view->Selected(), kCovenant183.PlusDays(1)) << "left is onwards";
    QTest::keyClick(view->grid, Qt::Key_Right);
    // Two steps right from the day after: the first comes back to the start, the second goes to
    // the day before it.
    QTest::keyClick(view->grid, Qt::Key_Right);
    EXPECT_EQ(view->Selected(), kCovenant183.PlusDays(-1));
}

// The parser answers with one of two things: a message that refuses the text, or an optional month
// that is empty when none was asked for.
TEST(MonthViewArgument, YearMonthOrNothing) {
    struct Row {
        const char* text;
        // Compared only in rows that are not refused; a refused row leaves it empty.
        std::optional<BadiDate> month;
        bool refused;
    };
    // Months run from 1 to 20, so 183-20 passes while 183-0 and 183-21 do not. Year 0, a sign, a
    // part too few or too many, and digits of another script are refused as well.
    const Row rows[] = {
        {"", std::nullopt, false},       {"184-1", BadiDate{184, 1, 1}, false}, {"183-20", BadiDate{183, 20, 1}, false},
        {"183-21", std::nullopt, true},  {"183-0", std::nullopt, true},         {"0-3", std::nullopt, true},
        {"-5-3", std::nullopt, true},    {"184", std::nullopt, true},           {"184-3-1", std::nullopt, true},
        {"١٨٤-٣", std::nullopt, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const auto parsed = ParseViewedMonth(QString::fromUtf8(row.text));
        // An assertion, since std::get below throws when the variant holds the other kind.
        ASSERT_EQ(std::holds_alternative<QString>(parsed), row.refused);
        if (!row.refused) {
            EXPECT_EQ(std::get<std::optional<BadiDate>>(parsed), row.month);
        }
    }
}

// The settings as the stamp reads them: the calendar, and today begun at
// the stored place's sunset when the day starts then.
TEST(MonthViewFactsOfTheSettings, CalendarPlaceAndTodayAsTheStampTakesThem) {
    struct Row {
        const char* name;
        QMap<QString, QString> stored;
        BadiCalendar calendar;
        CivilDate today;
        bool placed;
        int warnings;
    };
    const QMap<QString, QString> london{{"Place", "London"}, {"Latitude", "51.5074"}, {"Longitude", "-0.1278"},
                                        {"Time Zone", "UTC"}};
    // Starts from a copy of London's entries; a key given in `extra` takes the place of one with
    // the same name.
    auto with = [&](QMap<QString, QString> extra) {
        QMap<QString, QString> all = london;
        all.insert(extra);
        return all;
    };
    // An unknown calendar falls back to the equinox one and costs a warning. The last two rows
    // have the same place and clock and differ in the sunset setting alone, which moves today on
    // by one day.
    const Row rows[] = {
        {"nothing stored", {}, BadiCalendar::Equinox, kCovenant183, false, 0},
        {"the fixed calendar", {{"Calendar", "fixed"}}, BadiCalendar::Fixed, kCovenant183, false, 0},
        {"a damaged calendar", {{"Calendar", "lunar"}}, BadiCalendar::Equinox, kCovenant183, false, 1},
        {"a place, the day at midnight", london, BadiCalendar::Equinox, kCovenant183, true, 0},
        {"a place, the day at sunset, after it", with({{"Day Starts At Sunset", "True"}}), BadiCalendar::Equinox,
         kCovenant183.PlusDays(1), true, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        testing::FakeHost fake{kCovenant183};
        // 18:00 UTC is 18:00 in London in November, hours before midnight but after sunset, so the
        // two ways of starting the day give different dates.
        fake.clock.now = Instant{kCovenant183.Days()} + std::chrono::hours{18};  // after London's sunset
        fake.store.values = row.stored;
        const MonthViewFacts facts = ReadMonthViewFacts(fake.store, fake.clock, "/usr/share/zoneinfo");
        EXPECT_EQ(facts.calendar, row.calendar);
        EXPECT_EQ(facts.today(), row.today);
        EXPECT_EQ(facts.place.has_value(), row.placed);
        EXPECT_EQ(facts.warnings.size(), row.warnings) << facts.warnings.join('\n').toStdString();
        // The place is dereferenced below, so rows without one must not get there.
        if (row.placed) {
            EXPECT_TRUE(facts.place->name.contains("London"));
        }
    }
}

}  // namespace
}  // namespace orvadel
