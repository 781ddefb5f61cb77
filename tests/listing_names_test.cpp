// SPDX-License-Identifier: GPL-3.0-or-later
// The listings in the language of the messages: every name the calendar gives
// has its translation, English stays as the calendar spells it, and columns
// line up by the room their text takes on a terminal.
#include <gtest/gtest.h>

#include <QDir>
#include <QStringList>
#include <QTranslator>
#include <set>
#include <vector>

#include "calendar/observances.h"
#include "compose/compose.h"
#include "listings/listing_names.h"
#include "listings/listing_words.h"
#include "listings/observance_listing.h"
#include "listings/terminal_lines.h"
#include "system/translation.h"

namespace orvadel {
namespace {

// Checks what the listings print once a language is chosen. One test reads the translation files
// directly, asking each for the names the calendar gives; the others go through UseTranslation,
// whose choice outlasts the call and is shared by the tests, so whatever changes it must put
// English back. Tables of rows drive the checks of dates, display widths and folding. The last
// tests run whole Holy Day listings and measure their lines with DisplayWidth, so they lean on the
// width table holding.
const QStringList kFolders{ORVADEL_TRANSLATIONS_DIR};
// Each code fills the orvadel_%1.qm file name and is also passed to UseTranslation, so a language
// added here is held to both the completeness and the alignment test.
const char* const kLanguages[] = {"fa", "ar", "es", "fr", "de"};

// The listings of this binary are checked in English whatever the caller's
// locale, unless a test chooses a language itself.
class EnglishUnlessChosen : public ::testing::Environment {
    void SetUp() override { UseTranslation(QString(), {}); }
};
// Registered while statics are initialised, before the tests run. GoogleTest takes ownership of
// the environment, so it must not be deleted here; the pointer exists only to give the call a
// place to run.
[[maybe_unused]] const auto* const kEnglish = ::testing::AddGlobalTestEnvironment(new EnglishUnlessChosen);

class InLanguage : public ::testing::Test {
protected:
    // The environment's SetUp runs once, before the first test, so it can't undo a language chosen
    // later. TearDown runs even when an ASSERT leaves the test body early.
    void TearDown() override { UseTranslation(QString(), {}); }
};

// Every name and commemoration of years on either side of the calendars'
// change, provisional ones among them.
std::set<std::string> EveryCalendarText() {
    // A set, because the same names come back in each year and calendar, and the test below counts
    // distinct texts.
    std::set<std::string> texts;
    for (const BadiCalendar calendar : {BadiCalendar::Fixed, BadiCalendar::Equinox})
        for (const BadiYear year : {BadiYear{171}, BadiYear{183}, BadiYear{221}})
            for (const Observance& day : ObservancesOf(year, calendar)) {
                texts.insert(ListedName(day));
                if (!day.commemoration.empty()) texts.insert(std::string(day.commemoration));
            }
    return texts;
}

// QTranslator answers empty for an entry its file lacks, where Translate would
// fall back on the English text without a word.
TEST(ListingNames, EveryNameOfTheCalendarIsInEveryTranslation) {
    const std::set<std::string> texts = EveryCalendarText();
    // 11 + 18 + 2 + 4 = 35, the Feast that is also a Holy Day being counted once. Asserted first,
    // since a name missing from the set would otherwise go unchecked in every language.
    ASSERT_EQ(texts.size(), 35u) << "11 Holy Days (one also a Feast), 18 more Feasts, 2 spans, 4 hours";
    for (const char* language : kLanguages) {
        QTranslator translator;
        // This translator is loaded but not installed, so the language the other tests see stays
        // as it was.
        ASSERT_TRUE(translator.load(QDir(kFolders.front()).filePath(QStringLiteral("orvadel_%1.qm").arg(language))))
            << language;
        for (const std::string& text : texts)
            EXPECT_FALSE(translator.translate("Observances", text.c_str()).isEmpty()) << language << ": " << text;
        // The months run past the nineteen named ones: in the rows of kNames, 19 is Ayyám-i-Há and
        // 20 is 'Alá.
        for (BadiMonth month = 1; month <= kAlaMonth; ++month)
            EXPECT_FALSE(translator.translate("Badí' months", std::string(ListedMonthName(month)).c_str()).isEmpty())
                << language << ": month " << month;
    }
}

// Chooses no language itself, so it holds only while the environment and the fixtures' TearDown
// leave English in force.
TEST(ListingNames, EnglishIsTheCalendarsOwnSpelling) {
    for (const Observance& day : ObservancesOf(183, BadiCalendar::Fixed)) {
        EXPECT_EQ(ObservanceTitle(day).toStdString(), ListedName(day));
        EXPECT_EQ(BadiDateText(day.badi).toStdString(), ListedBadiDate(day.badi));
    }
    for (BadiMonth month = 1; month <= kAlaMonth; ++month)
        EXPECT_EQ(MonthName(month).toStdString(), std::string(ListedMonthName(month)));
}

struct NameRow {
    const char* name;
    const char* language;
    // Year, month, day: {183, 4, 7} is the seventh day of the fourth month, and is written day
    // first, year last.
    BadiDate date;
    const char* said;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of NameRow.
// Without it a failing row would be shown as raw bytes.
void PrintTo(const NameRow& row, std::ostream* out) { *out << row.name; }

const NameRow kNames[] = {
    {"Persian 'Azamat", "fa", {183, 4, 7}, "7 عظمت 183"},
    {"Persian Ayyám-i-Há, with its ZWNJ", "fa", {183, 19, 1}, "1 ایّام‌ها 183"},
    {"Arabic Mashíyyat", "ar", {183, 11, 1}, "1 مشيئة 183"},
    {"Arabic Ayyám-i-Há", "ar", {183, 19, 2}, "2 أيام الهاء 183"},
    {"Spanish keeps the transliteration", "es", {183, 10, 3}, "3 'Izzat 183"},
    {"German keeps the transliteration", "de", {183, 20, 19}, "19 'Alá 183"},
};

class BadiDateInLanguage : public ::testing::TestWithParam<NameRow> {
protected:
    void TearDown() override { UseTranslation(QString(), {}); }
};

TEST_P(BadiDateInLanguage, NamesTheMonthAsItsCommunityWritesIt) {
    const NameRow& row = GetParam();
    ASSERT_TRUE(UseTranslation(QString::fromLatin1(row.language), kFolders));
    EXPECT_EQ(BadiDateText(row.date), QString::fromUtf8(row.said));
}

INSTANTIATE_TEST_SUITE_P(Months, BadiDateInLanguage, ::testing::ValuesIn(kNames));

struct WidthRow {
    const char* name;
    const char* text;
    qsizetype columns;
};

void PrintTo(const WidthRow& row, std::ostream* out) { *out << row.name; }

// Widths add up by character: "祝日 1" is 2 + 2 + 1 + 1 = 6, and the isolate row is 4 letters, a
// space and 5 for the time, 10, its four isolate marks adding nothing.
const WidthRow kWidths[] = {
    {"Latin", "Tue", 3},
    {"an accent composed", "mié", 3},
    {"an accent combining", "mie\u0301", 3},
    {"a ZWNJ takes no column", "سه‌شنبه", 6},
    {"Arabic vowel marks take none", "يُعطَّل", 4},
    {"nor the isolates round a placeholder", "\u2068جمعه\u2069 \u206620:56\u2069", 10},
    {"CJK ideographs take two each", "祝日 1", 6},
    {"a Hangul syllable two, its jamo spelt out two and none", "\u1100\u1161", 2},
    {"fullwidth digits two", "\uFF11\uFF19", 4},
};

class DisplayWidthTest : public ::testing::TestWithParam<WidthRow> {};

TEST_P(DisplayWidthTest, CountsTheColumnsATerminalGives) {
    EXPECT_EQ(DisplayWidth(QString::fromUtf8(GetParam().text)), GetParam().columns);
}

INSTANTIATE_TEST_SUITE_P(Texts, DisplayWidthTest, ::testing::ValuesIn(kWidths));

struct FoldRow {
    const char* name;
    const char* line;
    qsizetype columns;
    // Spaces put before each line after the first; they count towards the columns.
    qsizetype indent;
    std::vector<const char*> lines;
};

void PrintTo(const FoldRow& row, std::ostream* out) { *out << row.name; }

// In the row about a time, "about 22:57 Sat (2 h 00 min" holds together as one piece of 27
// columns. After "commemorated" it would reach 40, so it moves down, and with its indent it takes
// 31, one over the limit, because it is not broken. In the isolate row the second line comes to
// exactly 18 columns, its marks not counted.
const FoldRow kFolds[] = {
    {"a line that fits stays as it is", "work suspended; commemorated at 04:00", 40, 4,
     {"work suspended; commemorated at 04:00"}},
    {"broken between words, the rest indented", "Hours at London, the city of the time zone Europe/London", 30, 2,
     {"Hours at London, the city of", "  the time zone Europe/London"}},
    {"a time keeps its weekday and its words, a length its units",
     "commemorated about 22:57 Sat (2 h 00 min after sunset)", 30, 4,
     {"commemorated", "    about 22:57 Sat (2 h 00 min", "    after sunset)"}},
    {"a column gap breaks, and is dropped where it does", "Day of the Covenant     begins Wed 16:00", 25, 2,
     {"Day of the Covenant", "  begins Wed 16:00"}},
    {"a word wider than the line keeps a line of its own", "see Europe/Argentina/ComodRivadavia here", 12, 2,
     {"see", "  Europe/Argentina/ComodRivadavia", "  here"}},
    {"an isolate a break falls in is closed and opened again", "at \u2068London, the city of Europe\u2069 x", 18, 2,
     {"at \u2068London, the\u2069", "  \u2068city of Europe\u2069 x"}},
    {"a right-to-left line's parts stay right to left", "ساعت‌ها در London Europe/London", 17, 2,
     {"ساعت‌ها در London", "\u200f  Europe/London"}},
};

class FoldedLineTest : public ::testing::TestWithParam<FoldRow> {};

TEST_P(FoldedLineTest, BreaksBetweenWordsOnly) {
    const FoldRow& row = GetParam();
    QStringList expected;
    for (const char* line : row.lines) expected << QString::fromUtf8(line);
    EXPECT_EQ(FoldedLine(QString::fromUtf8(row.line), row.columns, row.indent), expected);
}

INSTANTIATE_TEST_SUITE_P(Lines, FoldedLineTest, ::testing::ValuesIn(kFolds));

// Whole notes to a line where they fit; one too long for a line of its own folds.
TEST(FoldedList, KeepsTheNotesWholeWhereTheyFit) {
    // The second note takes 54 columns and only 36 are left beside the indent, so it starts a line
    // of its own and folds between words. Unlike FoldedLine, the first line is indented too, and
    // the separator keeps its semicolon but loses its space at a break.
    EXPECT_EQ(FoldedList(QStringLiteral("work suspended; commemorated about 22:57 Sat (2 h 00 min after sunset)"),
                         QStringLiteral("; "), 40, 4),
              (QStringList{QStringLiteral("    work suspended;"), QStringLiteral("    commemorated"),
                           QStringLiteral("    about 22:57 Sat (2 h 00 min after"), QStringLiteral("    sunset)")}));
    // 4 + 12 + 1 + 14 = 31 columns, so both notes share a line.
    EXPECT_EQ(FoldedList(QStringLiteral("provisional; work suspended"), QStringLiteral("; "), 40, 4),
              QStringList{QStringLiteral("    provisional; work suspended")});
}

// On a narrow terminal every day keeps its line, its notes under it; with
// no width, one line a day as before.
TEST(NarrowListing, PutsTheNotesUnderTheDay) {
    const QString wide = QString::fromUtf8(HolyDayListing(183, BadiCalendar::Fixed));
    const QStringList narrow =
        QString::fromUtf8(HolyDayListing(183, BadiCalendar::Fixed, std::nullopt, 60)).split(QLatin1Char('\n'));
    EXPECT_EQ(QString::fromUtf8(HolyDayListing(183, BadiCalendar::Fixed, std::nullopt, 1000)), wide);
    const QString day = QStringLiteral("2026-05-29  Fri  13 'Azamat 183  Ascension of Bahá'u'lláh");
    EXPECT_TRUE(wide.contains(day + QStringLiteral("       work suspended; "))) << wide.toStdString();
    // QStringList::indexOf compares whole lines, so this also proves that no note follows the
    // name. The day takes 57 of the 60 columns.
    const qsizetype at = narrow.indexOf(day);
    ASSERT_GE(at, 0) << narrow.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(narrow.value(at + 1).startsWith(QStringLiteral("            work suspended;")));
    int days = 0;
    for (const QString& line : narrow) {
        EXPECT_LE(DisplayWidth(line), 60) << line.toStdString();
        // Year 183 BE runs from March 2026 into March 2027, hence two prefixes. Note lines are
        // indented and don't count.
        days += line.startsWith(QStringLiteral("2026-")) || line.startsWith(QStringLiteral("2027-"));
    }
    EXPECT_EQ(days, 11);
}

// The name column begins at the same terminal column on every line, however
// many letters, marks and joiners the weekday and the date before it hold.
TEST_F(InLanguage, TheNamesLineUpInEveryLanguage) {
    for (const char* language : kLanguages) {
        ASSERT_TRUE(UseTranslation(QString::fromLatin1(language), kFolders)) << language;
        const QStringList lines = QString::fromUtf8(HolyDayListing(183, BadiCalendar::Fixed)).split(QLatin1Char('\n'));
        const std::vector<Observance> days = ObservancesOf(183, BadiCalendar::Fixed);
        std::set<qsizetype> starts;
        int found = 0;
        for (const Observance& day : days) {
            if (day.kind != ObservanceKind::HolyDay) continue;
            const QString title = ObservanceTitle(day);
            // Compared as std::string, since == on two char pointers would compare addresses. The
            // other languages may keep the calendar's transliteration, so they aren't held to
            // this.
            if (language == std::string("fa") || language == std::string("ar")) {
                EXPECT_NE(title.toStdString(), ListedName(day)) << language << ": in its own script";
            }
            for (const QString& line : lines) {
                const qsizetype at = line.indexOf(QStringLiteral("  ") + title);
                // The title alone could also turn up inside another day's line; the ISO date at
                // the start ties the match to this day.
                if (at < 0 || !line.startsWith(IsoDate(day.first.Days()))) continue;
                // The index counts UTF-16 units, which differ between lines that look aligned, so
                // the text before the gap is measured in columns instead.
                starts.insert(DisplayWidth(line.left(at)));
                ++found;
            }
        }
        // Without this count, a single line found would be enough for the one-start check below to
        // pass.
        EXPECT_EQ(found, 11) << language;
        EXPECT_EQ(starts.size(), 1u) << language;
    }
}

}  // namespace
}  // namespace orvadel
