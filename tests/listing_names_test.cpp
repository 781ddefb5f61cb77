// SPDX-License-Identifier: GPL-3.0-or-later
// The listings in the language of the messages: every name the calendar gives
// has its translation, English stays as the calendar spells it, and columns
// line up by the room their text takes on a terminal.
#include <gtest/gtest.h>

#include <QDir>
#include <QStringList>
#include <QTranslator>
#include <set>

#include "calendar/observances.h"
#include "compose/compose.h"
#include "listings/listing_names.h"
#include "listings/listing_words.h"
#include "listings/observance_listing.h"
#include "system/translation.h"

namespace orvadel {
namespace {

const QStringList kFolders{ORVADEL_TRANSLATIONS_DIR};
const char* const kLanguages[] = {"fa", "ar", "es", "fr", "de"};

// The listings of this binary are checked in English whatever the caller's
// locale, unless a test chooses a language itself.
class EnglishUnlessChosen : public ::testing::Environment {
    void SetUp() override { UseTranslation(QString(), {}); }
};
[[maybe_unused]] const auto* const kEnglish = ::testing::AddGlobalTestEnvironment(new EnglishUnlessChosen);

class InLanguage : public ::testing::Test {
protected:
    void TearDown() override { UseTranslation(QString(), {}); }
};

// Every name and commemoration of years on either side of the calendars'
// change, provisional ones among them.
std::set<std::string> EveryCalendarText() {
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
    ASSERT_EQ(texts.size(), 35u) << "11 Holy Days (one also a Feast), 18 more Feasts, 2 spans, 4 hours";
    for (const char* language : kLanguages) {
        QTranslator translator;
        ASSERT_TRUE(translator.load(QDir(kFolders.front()).filePath(QStringLiteral("orvadel_%1.qm").arg(language))))
            << language;
        for (const std::string& text : texts)
            EXPECT_FALSE(translator.translate("Observances", text.c_str()).isEmpty()) << language << ": " << text;
        for (BadiMonth month = 1; month <= kAlaMonth; ++month)
            EXPECT_FALSE(translator.translate("Badí' months", std::string(ListedMonthName(month)).c_str()).isEmpty())
                << language << ": month " << month;
    }
}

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
    BadiDate date;
    const char* said;
};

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

const WidthRow kWidths[] = {
    {"Latin", "Tue", 3},
    {"an accent composed", "mié", 3},
    {"an accent combining", "mie\u0301", 3},
    {"a ZWNJ takes no column", "سه‌شنبه", 6},
    {"Arabic vowel marks take none", "يُعطَّل", 4},
    {"nor the isolates round a placeholder", "\u2068جمعه\u2069 \u206620:56\u2069", 10},
};

class DisplayWidthTest : public ::testing::TestWithParam<WidthRow> {};

TEST_P(DisplayWidthTest, CountsTheColumnsATerminalGives) {
    EXPECT_EQ(DisplayWidth(QString::fromUtf8(GetParam().text)), GetParam().columns);
}

INSTANTIATE_TEST_SUITE_P(Texts, DisplayWidthTest, ::testing::ValuesIn(kWidths));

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
            if (language == std::string("fa") || language == std::string("ar")) {
                EXPECT_NE(title.toStdString(), ListedName(day)) << language << ": in its own script";
            }
            for (const QString& line : lines) {
                const qsizetype at = line.indexOf(QStringLiteral("  ") + title);
                if (at < 0 || !line.startsWith(IsoDate(day.first.Days()))) continue;
                starts.insert(DisplayWidth(line.left(at)));
                ++found;
            }
        }
        EXPECT_EQ(found, 11) << language;
        EXPECT_EQ(starts.size(), 1u) << language;
    }
}

}  // namespace
}  // namespace orvadel
