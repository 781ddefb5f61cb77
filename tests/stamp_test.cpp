// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "cli/command_line.h"
#include "compose/compose.h"
#include "stamp/feedback.h"
#include "compose/settings.h"
#include "stamp/stamp.h"
#include "tests/doubles/fake_host.h"

namespace orvadel {
namespace {

using testing::FakeHost;

// Follows a stamp from stored strings to placed text. ParseFlag and LoadSettings turn stored
// values into Settings and a list of warnings, ComposeDateText turns Settings and a date into a
// line of text, and StampToday runs that chain and then gives the feedback. Tests that need a host
// build a fresh FakeHost, set its store values or failure strings before the call, and afterwards
// read what its doubles recorded, so no state passes from one test to the next. The shared date,
// 21 March 2000, comes out as 1 Bahá 157.
const CivilDate kNawRuz157 = CivilDate::FromYmd(2000, 3, 21);

// Case and surrounding spaces do not count, and a number is true unless it is zero, whatever its
// sign: "-1" gives true, "000" and "0.0" give false. Text that is neither word nor number yields
// nullopt rather than false, so that a caller can keep its own default. The 30-digit row is about
// 1.2e29, past the range of a 64-bit integer, so a parser that converted to one would fail here.
TEST(ParseFlag, ReadsBooleanWordsAndNumbers) {
    struct { const char* text; std::optional<bool> flag; } rows[] = {
        {"True", true},   {"False", false}, {"true", true},    {"FALSE", false}, {" tRuE ", true},
        {"0", false},     {"-1", true},     {"7", true},       {"+0", false},    {"0.0", false},
        {"0.5", true},    {".5", true},     {"000", false},
        {"123456789012345678901234567890", true},
        {"yes", std::nullopt}, {"", std::nullopt}, {"1x", std::nullopt}, {"--1", std::nullopt},
        {"True False", std::nullopt}, {".", std::nullopt},
    };
    // EXPECT rather than ASSERT lets the remaining rows run after a mismatch, and the streamed
    // text names the row that failed.
    for (const auto& r : rows) EXPECT_EQ(ParseFlag(QString::fromUtf8(r.text)), r.flag) << r.text;
}

// The mantissa alone decides, so an exponent cannot make zero of a number.
TEST(ParseFlag, TakesADecimalExponent) {
    // "1e-99999" lies far below the smallest double, so converting the text to a double would
    // round it to 0 and wrongly give false. The exponent still has to be well formed: at least one
    // digit, at most one sign, no fraction and no space before it, or the whole text is no flag.
    struct { const char* text; std::optional<bool> flag; } rows[] = {
        {"1e5", true},   {"1E5", true},  {"0e5", false}, {"0.0E-7", false}, {"2.5e-3", true},
        {"-1e+2", true}, {".5e0", true}, {"1e-99999", true}, {"0e99999", false},
        {"1e", std::nullopt}, {"e5", std::nullopt}, {"1e5.0", std::nullopt}, {"1e+-5", std::nullopt},
        {"1 e5", std::nullopt},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.text);
        EXPECT_EQ(ParseFlag(QString::fromUtf8(r.text)), r.flag);
    }
}

// A partly readable store is not treated as a lost one: the values that did come through are
// applied, and a single warning names the file and the cause.
TEST(LoadSettings, ADamagedStoreUsesWhatCouldBeReadAndSaysSo) {
    FakeHost fake(kNawRuz157);
    // Damage leaves the store's values usable, whereas readProblem, set in a later test, makes
    // LoadSettings fall back to the defaults altogether.
    fake.store.readDamage = "some lines are not valid";
    fake.store.values = {{"Prefix", "Today: "}};
    Settings settings;
    // The whole list is compared, so an extra warning about one of the missing keys would fail as
    // well. A missing key is normal and stays silent.
    EXPECT_EQ(LoadSettings(fake.store, settings),
              QStringList("cannot read all of the settings in /home/user/.config/Orvadel/Orvadel.conf: "
                          "some lines are not valid; using the values that could be read"));
    EXPECT_EQ(settings.prefix, "Today: ");
}

TEST(LoadSettings, AnEmptyStoreGivesTheDefaults) {
    FakeHost fake(kNawRuz157);
    Settings settings;
    // Values that differ from the defaults are planted first, to show that LoadSettings resets
    // what it is given instead of only overwriting the keys it finds.
    settings.prefix = "left over";
    settings.voice = false;
    EXPECT_TRUE(LoadSettings(fake.store, settings).isEmpty());
    EXPECT_EQ(settings, Settings{});
    // Comparing with Settings{} would hold for any default pattern, so the literal is pinned here.
    // Changing the default changes the stamp of everyone who never stored a pattern.
    EXPECT_EQ(settings.pattern, "d mmma y BE");
}

// The two Gregorian keys matter only when both dates are written, so they are not even read while
// Dual Dates is off, and a bad value in them causes no warning until it is turned on.
TEST(LoadSettings, ReadsTheGregorianFlagsOnlyForDualDates) {
    FakeHost fake(kNawRuz157);
    // Dual Dates is missing here and so takes its default, off. The malformed "Gregorian First" is
    // therefore silent, and the stored "False" for "Gregorian Short" does not reach the settings,
    // which keep true.
    fake.store.values = {{"Gregorian First", "not a flag"}, {"Gregorian Short", "False"}};
    Settings settings;
    EXPECT_TRUE(LoadSettings(fake.store, settings).isEmpty());
    // Both the keys and their order are fixed by this comparison. Reading a new key, or moving
    // one, means changing both lists in this test.
    EXPECT_EQ(fake.store.reads,
              QStringList({"BE Date Format", "Prefix", "Suffix", "Dual Dates", "Voice", "Calendar", "Names", "Digits"}));
    EXPECT_TRUE(settings.gregorianShort);

    fake.store.values["Dual Dates"] = "True";
    // The fake appends to its list of reads, so without clearing it the second comparison would
    // also see the eight keys of the first load.
    fake.store.reads.clear();
    const QStringList warnings = LoadSettings(fake.store, settings);
    EXPECT_EQ(fake.store.reads, QStringList({"BE Date Format", "Prefix", "Suffix", "Dual Dates", "Voice",
                                             "Calendar", "Names", "Digits", "Gregorian Short", "Gregorian First"}));
    EXPECT_FALSE(settings.gregorianShort);
    EXPECT_TRUE(settings.gregorianFirst);  // the default, since the text is no flag
    // ASSERT ends the test here when the count is wrong, because the lines below index
    // warnings[0].
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].contains("\"Gregorian First\""));
    EXPECT_TRUE(warnings[0].contains("\"not a flag\""));
    EXPECT_TRUE(warnings[0].contains(fake.store.Location()));
}

// When nothing can be read there is one warning for the whole store and none for single keys, and
// the settings equal the defaults.
TEST(LoadSettings, AnUnreadableStoreGivesTheDefaultsAndSaysWhy) {
    FakeHost fake(kNawRuz157);
    fake.store.readProblem = "the file cannot be read";
    Settings settings;
    EXPECT_EQ(LoadSettings(fake.store, settings),
              QStringList("cannot read the settings in " + fake.store.Location() +
                          ": the file cannot be read; using the defaults"));
    EXPECT_EQ(settings, Settings{});
}

// A key that is present but empty counts as malformed, unlike a missing key, which takes its
// default in silence. Each bad flag is reported separately, and a good neighbour such as Prefix is
// still applied.
TEST(LoadSettings, AMalformedFlagKeepsItsDefaultAndIsReported) {
    FakeHost fake(kNawRuz157);
    fake.store.values = {{"Voice", "yes"}, {"Dual Dates", ""}, {"Prefix", "Today: "}};
    Settings settings;
    const QStringList warnings = LoadSettings(fake.store, settings);
    EXPECT_TRUE(settings.voice);
    EXPECT_FALSE(settings.dualDates);
    EXPECT_EQ(settings.prefix, "Today: ");
    ASSERT_EQ(warnings.size(), 2);
    // Warnings come in the order in which the keys are read, and Dual Dates is read before Voice.
    EXPECT_TRUE(warnings[0].contains("\"Dual Dates\""));
    EXPECT_TRUE(warnings[1].contains("\"Voice\"") && warnings[1].contains("\"yes\""));
}

// A value that names no calendar gives Equinox with a warning, while a missing key gives the same
// calendar without one. Matching ignores case and outer spaces but needs the whole word, so
// "Equinoctial" is refused.
TEST(LoadSettings, ReadsTheCalendar) {
    struct Row {
        const char* name;
        std::optional<QString> stored;  // nullopt: the key is missing
        BadiCalendar expected;
        bool warned;
    } rows[] = {
        {"missing: the calendar kept since 2015", std::nullopt, BadiCalendar::Equinox, false},
        {"Fixed", QString("Fixed"), BadiCalendar::Fixed, false},
        {"Equinox", QString("Equinox"), BadiCalendar::Equinox, false},
        {"any letter case", QString(" fixed "), BadiCalendar::Fixed, false},
        {"damaged", QString("Equinoctial"), BadiCalendar::Equinox, true},
        {"empty", QString(""), BadiCalendar::Equinox, true},
        {"a flag", QString("True"), BadiCalendar::Equinox, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        FakeHost fake(kNawRuz157);
        // The key is set only when the row has a value. Storing an empty string instead would turn
        // the missing row into the empty one, which does warn.
        if (r.stored) fake.store.values["Calendar"] = *r.stored;
        Settings settings;
        settings.calendar = BadiCalendar::Fixed;  // left over from before: must be reset
        const QStringList warnings = LoadSettings(fake.store, settings);
        EXPECT_EQ(settings.calendar, r.expected);
        if (!r.warned) {
            EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
            continue;
        }
        ASSERT_EQ(warnings.size(), 1);
        // Dereferencing r.stored relies on each row marked as warned having a stored value. A new
        // warned row with nullopt would be undefined behaviour here.
        EXPECT_EQ(warnings[0], "setting \"Calendar\" in " + fake.store.Location() + " is \"" + *r.stored +
                                   "\", which is neither Fixed nor Equinox; using Equinox");
    }
}

// Names and Digits are separate keys read by the same rules, so each row sets just one of them and
// checks that the other half of the script stays at Latin.
TEST(LoadSettings, ReadsTheNamesAndDigits) {
    struct Row {
        const char* name;
        const char* key;
        std::optional<QString> stored;  // nullopt: the key is missing
        Script expected;
        bool warned;
    } rows[] = {
        {"names missing", "Names", std::nullopt, Script::Latin, false},
        {"Persian names", "Names", QString("Persian"), Script::Persian, false},
        {"Arabic names in any case", "Names", QString(" aRaBiC "), Script::Arabic, false},
        {"Latin digits", "Digits", QString("Latin"), Script::Latin, false},
        {"Persian digits", "Digits", QString("persian"), Script::Persian, false},
        {"names in an unknown script", "Names", QString("Klingon"), Script::Latin, true},
        {"digits as a digit", "Digits", QString("7"), Script::Latin, true},
        {"empty digits", "Digits", QString(""), Script::Latin, true},
        {"the language, not the script", "Names", QString("Farsi"), Script::Latin, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        FakeHost fake(kNawRuz157);
        const QString key = QString::fromLatin1(r.key);
        if (r.stored) fake.store.values[key] = *r.stored;
        Settings settings;
        // Arabic is put in both halves because it differs from the Latin default. A half that
        // LoadSettings forgot to reset would show up in the checks of read and other.
        settings.script = {Script::Arabic, Script::Arabic};  // left over from before: must be reset
        const QStringList warnings = LoadSettings(fake.store, settings);
        const Script read = key == "Names" ? settings.script.names : settings.script.digits;
        // The key that the row does not store is missing from the store, so its half has to come
        // back as Latin even when the tested half is Persian or Arabic.
        const Script other = key == "Names" ? settings.script.digits : settings.script.names;
        EXPECT_EQ(read, r.expected);
        EXPECT_EQ(other, Script::Latin);
        if (!r.warned) {
            EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
            continue;
        }
        ASSERT_EQ(warnings.size(), 1);
        EXPECT_EQ(warnings[0], "setting \"" + key + "\" in " + fake.store.Location() + " is \"" + *r.stored +
                                   "\", which is neither Latin, Persian nor Arabic; using Latin");
        EXPECT_EQ(fake.store.values.value(key), *r.stored);  // nothing is rewritten
        EXPECT_EQ(fake.store.commits, 0);
    }
}

// The whole settings are written on each save, defaults and empty texts included. Calendar is the
// exception: it appears only once it differs from the default or already has a key in the store.
TEST(SaveSettings, WritesEveryKeyWithFlagsAsWords) {
    FakeHost fake(kNawRuz157);
    Settings settings;
    settings.pattern = "dd/mm/y BE";
    settings.prefix = "On ";
    settings.dualDates = true;
    settings.gregorianShort = false;
    EXPECT_EQ(SaveSettings(fake.store, settings), std::nullopt);
    // The map is compared whole, so a stray key fails too. The Gregorian flags are written whether
    // or not dual dates are on, although LoadSettings reads them only when they are.
    const QMap<QString, QString> expected{
        {"BE Date Format", "dd/mm/y BE"}, {"Prefix", "On "},  {"Suffix", ""},
        {"Dual Dates", "True"},           {"Voice", "True"},  {"Gregorian First", "True"},
        {"Gregorian Short", "False"},     {"Names", "Latin"}, {"Digits", "Latin"}};
    EXPECT_EQ(fake.store.values, expected) << "a home that never chose a calendar keeps no Calendar key";

    settings.calendar = BadiCalendar::Fixed;
    EXPECT_EQ(SaveSettings(fake.store, settings), std::nullopt);
    EXPECT_EQ(fake.store.values["Calendar"], "Fixed");

    // Once stored, the choice is written back whichever it is.
    settings.calendar = BadiCalendar::Equinox;
    // If the default were left out here, as it was on the first save, the store would go on saying
    // Fixed and the next load would undo the user's change.
    EXPECT_EQ(SaveSettings(fake.store, settings), std::nullopt);
    EXPECT_EQ(fake.store.values["Calendar"], "Equinox");

    fake.store.failure = "the disk is full";
    // The store's own failure text is handed back unchanged, and nullopt is kept for success.
    EXPECT_EQ(SaveSettings(fake.store, settings), std::optional<QString>("the disk is full"));
}

// The pattern is filled in first and then joined with the Gregorian date, prefix and suffix, so
// letters such as d, m and y in the prefix or suffix stay as they are. Where right-to-left names
// meet a left-to-right letter outside the date, the date is wrapped in U+2068 and U+2069, the
// Unicode first-strong isolate and its closing mark, which keep the surrounding text from
// reordering it.
TEST(ComposeDateText, PlacesPrefixDatesAndSuffix) {
    struct Row {
        const char* pattern;
        const char* prefix;
        const char* suffix;
        bool dual, gregorianFirst, gregorianShort;
        const char* expected;
        // Rows that leave this out take a default ScriptChoice and expect Latin names and digits.
        // Persian and Arabic digits are different characters even where they look alike, so the
        // expected texts cannot be swapped between the two.
        ScriptChoice script = {};
    } rows[] = {
        {"d mmma y BE", "", "", false, true, true, "1 Bahá 157 BE"},
        {"d mmma y BE", "Today: ", ".", false, true, true, "Today: 1 Bahá 157 BE."},
        {"d mmma y BE", "<", ">", true, true, true, "<short 2000-3-21, 1 Bahá 157 BE>"},
        {"d mmma y BE", "<", ">", true, false, true, "<1 Bahá 157 BE, short 2000-3-21>"},
        {"d mmma y BE", "", "", true, true, false, "long 2000-3-21, 1 Bahá 157 BE"},
        {"d mmma y BE", "", "", true, false, false, "1 Bahá 157 BE, long 2000-3-21"},
        {"", "", "", false, true, true, "1 Bahá (Splendor), 157 BE"},
        {"d/m/y", "dmy ", " ymd", false, true, true, "dmy 1/1/157 ymd"},  // never scanned
        // Latin names leave the pattern's own right-to-left text beside an
        // English prefix as it always was.
        {"d mmma y ه.ب", "On ", "", false, true, true, "On 1 Bahá 157 ه.ب"},
        // Alone, or beside text with no left-to-right letter, the date is as written.
        {"d mmma y BE", "", "", false, true, true, "۱ بهاء ۱۵۷ BE", {Script::Persian, Script::Persian}},
        {"d mmma y", "امروز ", "", false, true, true, "امروز ١ بهاء ١٥٧", {Script::Arabic, Script::Arabic}},
        {"ddde d mmme y", "", "", false, true, true, "النعمة ١ الضياء ١٥٧", {Script::Arabic, Script::Arabic}},
        // Beside English the date is isolated; the prefix and the suffix are untouched.
        {"d mmma y BE", "Today 1: ", ".", false, true, true, "Today 1: \u2068۱ بهاء ۱۵۷ BE\u2069.",
         {Script::Persian, Script::Persian}},
        {"d mmma y", "", " (BE)", false, true, true, "\u20681 بهاء 157\u2069 (BE)", {Script::Persian, Script::Latin}},
        // The Gregorian part in the same digits; its long form in the names' language.
        {"d mmma y", "", "", true, true, true, "short ٢٠٠٠-٣-٢١, \u2068١ بهاء ١٥٧\u2069",
         {Script::Persian, Script::Arabic}},
        {"d mmma y", "", "", true, false, false, "\u2068١ بهاء ١٥٧\u2069, long ar ٢٠٠٠-٣-٢١",
         {Script::Arabic, Script::Arabic}},
        {"d mmma y", "", "", true, false, false, "\u2068۱ بهاء ۱۵۷\u2069, long fa_IR ۲۰۰۰-۳-۲۱",
         {Script::Persian, Script::Persian}},
        // Latin names: the user's long form, in the digits chosen.
        {"d mmma y BE", "", "", true, true, false, "long ۲۰۰۰-۳-۲۱, ۱ Bahá ۱۵۷ BE", {Script::Latin, Script::Persian}},
    };
    for (const auto& r : rows) {
        // A fresh Settings for each row keeps the fields no row sets, such as the calendar, at
        // their defaults.
        Settings settings;
        settings.pattern = QString::fromUtf8(r.pattern);
        settings.prefix = QString::fromUtf8(r.prefix);
        settings.suffix = QString::fromUtf8(r.suffix);
        settings.dualDates = r.dual;
        settings.gregorianFirst = r.gregorianFirst;
        settings.gregorianShort = r.gregorianShort;
        settings.script = r.script;
        FakeHost fake(kNawRuz157);
        // The "short" and "long" texts come from the fake clock passed in here, so the rows show
        // which form was asked for, and in which language, without depending on the locale of the
        // machine.
        EXPECT_EQ(ComposeDateText(settings, kNawRuz157, fake.clock), QString::fromUtf8(r.expected)) << r.expected;
    }
}

// StampToday loads the store into the Settings it is given: the object starts with defaults, yet
// the placed text carries the stored prefix and suffix.
TEST(StampToday, PlacesTheTextThenPlaysTheFeedbackFromTheProgramFolder) {
    FakeHost fake(kNawRuz157);
    fake.store.values = {{"Prefix", "Today: "}, {"Suffix", "."}};
    Settings settings;
    EXPECT_EQ(StampToday(fake.host, settings), 0);
    EXPECT_EQ(fake.clipboard.placed, QStringList{"Today: 1 Bahá 157 BE."});
    // With no options given, only the clipboard is asked for and the primary selection is left
    // alone.
    EXPECT_EQ(fake.clipboard.asked, std::vector<Selections>{Selections::Clipboard});
    ASSERT_EQ(fake.sound.played.size(), 1u);
    // The folder name has a space and an accented letter, so the path has to reach the player
    // whole, with no splitting and no loss in conversion.
    EXPECT_EQ(fake.sound.played[0], std::filesystem::path("/opt/Orvadel Dátum/feedback.wav"));
    EXPECT_EQ(fake.beeper.beeps, 0);
    EXPECT_EQ(fake.clipboard.bells, 0);
}

// Without the voice the one beep is the bell the clipboard rings with the
// placing; the stamp rings none of its own.
TEST(StampToday, WithoutTheVoiceTheClipboardRingsTheBell) {
    FakeHost fake(kNawRuz157);
    fake.store.values = {{"Voice", "False"}};
    Settings settings;
    EXPECT_EQ(StampToday(fake.host, settings), 0);
    EXPECT_EQ(fake.clipboard.placed, QStringList{"1 Bahá 157 BE"});
    // The clipboard's bell and the host's beeper are counted separately. One bell and no beep mean
    // the user hears a single sound, not two.
    EXPECT_EQ(fake.clipboard.bells, 1);
    EXPECT_EQ(fake.beeper.beeps, 0);
    EXPECT_TRUE(fake.sound.played.empty());
}

// A clock past the year 9999, as SystemClock reports one.
class FarFutureClock final : public Clock {
public:
    // The date is one that CivilDate can hold but the calendar, which ends with the year 9999,
    // cannot convert.
    CivilDate Today() const override { return CivilDate::FromYmd(10026, 3, 21); }
    QString ShortDate(CivilDate) const override { return {}; }
    QString LongDate(CivilDate) const override { return {}; }
};

TEST(StampToday, AClockOutsideTheCalendarsYearsIsOneLineAndStatusOne) {
    FakeHost fake(kNawRuz157);
    FarFutureClock clock;
    // Only the clock is replaced; the other parts are those of the fake, so its records still show
    // what the run did. The host refers to the local clock, which therefore has to outlive it.
    const Host host{fake.store, clock, fake.clipboard, fake.sound, fake.beeper, fake.messages, fake.process};
    Settings settings;
    // Status 1 comes with exactly one warning and leaves no trace elsewhere: the date is checked
    // before the clipboard is touched or a sound is made.
    EXPECT_EQ(StampToday(host, settings), 1);
    EXPECT_EQ(fake.messages.warnings,
              QStringList("the clock's date lies outside the years 1 to 9999 that the calendar covers"));
    EXPECT_TRUE(fake.clipboard.placed.isEmpty());
    EXPECT_TRUE(fake.sound.played.empty());
    EXPECT_EQ(fake.beeper.beeps, 0);
}

// The last day of the calendar's range still stamps. The default calendar,
// reckoned only to 2352, gives way to the fixed one and says so.
TEST(StampToday, TheLastDayOfTheYear9999Stamps) {
    struct Row {
        const char* name;
        std::optional<QString> stored;  // nullopt: no Calendar key
        QStringList warnings;
    } rows[] = {
        {"the default calendar", std::nullopt,
         {"9999-12-31 is past the last day of the equinox calendar (2352-03-20); the date is given in the fixed "
          "calendar"}},
        {"a stored fixed calendar", QString("Fixed"), {}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        FakeHost fake(CivilDate::FromYmd(9999, 12, 31));
        if (r.stored) fake.store.values["Calendar"] = *r.stored;
        Settings settings;
        EXPECT_EQ(StampToday(fake.host, settings), 0);
        ASSERT_EQ(fake.clipboard.placed.size(), 1);
        // The expected text uses the pattern that StampToday loaded into settings, and the fixed
        // calendar in both rows, because the equinox calendar has no date to give for this day.
        EXPECT_EQ(fake.clipboard.placed[0], FormatBadiText(CivilDate::FromYmd(9999, 12, 31), settings.pattern,
                                                           BadiCalendar::Fixed));
        EXPECT_EQ(fake.messages.warnings, r.warnings);
    }
}

// The beeper is a fallback for a voice that fails. With the voice off, PlayFeedback does nothing,
// since PlacingConfirmation has already asked the clipboard for its bell; beeping here as well
// would sound twice.
TEST(PlayFeedback, BeepsWhenTheVoicePlaysNothing) {
    struct {
        const char* name;
        bool voice;
        bool plays;
        // Counts the tries, not the successes: a voice that plays nothing still has one attempt,
        // followed by one beep.
        size_t attempts;
        int beeps;
        Confirmation placing;
    } rows[] = {
        {"voice that plays", true, true, 1, 0, Confirmation::Silent},
        {"voice that plays nothing", true, false, 1, 1, Confirmation::Silent},
        {"no voice: the bell rings with the placing", false, true, 0, 0, Confirmation::Bell},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        FakeHost fake(kNawRuz157);
        fake.sound.plays = r.plays;
        EXPECT_EQ(PlacingConfirmation(r.voice), r.placing);
        PlayFeedback(r.voice, fake.host);
        EXPECT_EQ(fake.sound.played.size(), r.attempts);
        EXPECT_EQ(fake.beeper.beeps, r.beeps);
    }
}

// The two calendars part where the equinox year starts on 20 March. On 2024-03-20 the fixed year
// 180 has one day left, while the equinox year 181 has begun. In 2028 the last month starts on 1
// March, and its 19 days end on the 19th, the eve of the new year.
TEST(ComposeDateText, WritesTheDateInTheChosenCalendar) {
    struct Row {
        const char* name;
        CivilDate today;
        BadiCalendar calendar;
        const char* expected;
    } rows[] = {
        {"fixed, 2024-03-20", CivilDate::FromYmd(2024, 3, 20), BadiCalendar::Fixed, "19 'Alá 180 BE"},
        {"equinox, 2024-03-20", CivilDate::FromYmd(2024, 3, 20), BadiCalendar::Equinox, "1 Bahá 181 BE"},
        {"equinox, 2028-03-01", CivilDate::FromYmd(2028, 3, 1), BadiCalendar::Equinox, "1 'Alá 184 BE"},
        {"equinox past its end", CivilDate::FromYmd(2400, 3, 21), BadiCalendar::Equinox, "1 Bahá 557 BE"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        Settings settings;
        settings.calendar = r.calendar;
        FakeHost fake(r.today);
        // Past the equinox calendar's end this call gives the fixed date, and its result is text
        // alone. The warning about the change is checked through StampToday.
        EXPECT_EQ(ComposeDateText(settings, r.today, fake.clock), QString::fromUtf8(r.expected));
    }
}

TEST(StampToday, StampsTheEquinoxCalendarAndFallsBackPastItsEnd) {
    {
        FakeHost fake(CivilDate::FromYmd(2025, 2, 26));
        fake.store.values = {{"Calendar", "Equinox"}, {"BE Date Format", "d/m/y"}};
        Settings settings;
        EXPECT_EQ(StampToday(fake.host, settings), 0);
        // By the equinox, year 181 began on 2024-03-20. Its first eighteen months take 18 × 19 =
        // 342 days, up to 24 February 2025, so the 26th is the second of the days between the
        // months, which d/m/y writes as month 19. The fixed year, begun a day later, would give
        // day 1.
        EXPECT_EQ(fake.clipboard.placed, QStringList{"2/19/181"});
        EXPECT_TRUE(fake.messages.warnings.isEmpty());
    }
    FakeHost fake(CivilDate::FromYmd(2400, 3, 21));
    fake.store.values = {{"Calendar", "Equinox"}, {"BE Date Format", "d/m/y"}};
    Settings settings;
    EXPECT_EQ(StampToday(fake.host, settings), 0);
    EXPECT_EQ(fake.clipboard.placed, QStringList{"1/1/557"});
    ASSERT_EQ(fake.messages.warnings.size(), 1);
    EXPECT_EQ(fake.messages.warnings[0], "2400-03-21 is past the last day of the equinox calendar "
                                         "(2352-03-20); the date is given in the fixed calendar");
    // Falling back to the fixed calendar is a warning and not a failure: the text is placed, the
    // status is 0 and the voice still plays.
    EXPECT_EQ(fake.sound.played.size(), 1u);
}

// Feedback tells the user that the date is ready to paste, so a failed placing must stay silent:
// no voice, no beep and no bell, only the message and status 1.
TEST(StampToday, AClipboardFailureEndsTheRunWithoutSound) {
    FakeHost fake(kNawRuz157);
    fake.clipboard.failure = "the X display :9 did not answer";
    Settings settings;
    EXPECT_EQ(StampToday(fake.host, settings), 1);
    EXPECT_TRUE(fake.sound.played.empty());
    EXPECT_EQ(fake.beeper.beeps, 0);
    EXPECT_EQ(fake.clipboard.bells, 0);
    ASSERT_EQ(fake.messages.warnings.size(), 1);
    EXPECT_TRUE(fake.messages.warnings[0].contains(":9 did not answer"));
}

// A half success still ends with status 1, but the message has to say which half worked, since the
// date can already be pasted from the clipboard.
TEST(StampToday, APrimarySelectionFailureSaysTheClipboardHoldsTheDate) {
    FakeHost fake(kNawRuz157);
    fake.clipboard.primaryFailure = "wl-copy could not set the Wayland clipboard: no primary selection";
    Settings settings;
    StampOptions options;
    options.selections = Selections::ClipboardAndPrimary;
    EXPECT_EQ(StampToday(fake.host, settings, options), 1);
    EXPECT_EQ(fake.clipboard.placed, QStringList{"1 Bahá 157 BE"});
    ASSERT_EQ(fake.messages.warnings.size(), 1);
    EXPECT_EQ(fake.messages.warnings[0], "the date is on the clipboard, but not on the primary selection: "
                                         "wl-copy could not set the Wayland clipboard: no primary selection");
}

// Only spaces are trimmed: a tab before "/s" makes it unrecognised. Nothing but spaces means a
// plain stamp, the switch is case-sensitive, and a repeated switch is not accepted as one.
TEST(CommandLine, DecidesFromTheTrimmedArgumentText) {
    struct { const char* text; Command command; } rows[] = {
        {"", Command::Stamp},          {"   ", Command::Stamp},
        {"/s", Command::Preferences},  {"  /s  ", Command::Preferences},
        {"/S", Command::Unrecognised}, {"x y", Command::Unrecognised},
        {"\t/s", Command::Unrecognised}, {"/s /s", Command::Unrecognised},
    };
    for (const auto& r : rows) EXPECT_EQ(ParseCommandLine(r.text), r.command) << '"' << r.text << '"';
}

TEST(CommandLine, TheMessageQuotesTheArgumentAsGiven) {
    // The rows are bytes, not text: 0xE9, 0xFF and 0xFE do not form valid UTF-8, so passing the
    // argument through a QString could change it. Inner quotes and line breaks are not escaped,
    // and 10000 characters are not cut short.
    const QByteArray rows[] = {" x y ", "say \"hi\"", "two\nlines", "caf\xe9 \xff\xfe", QByteArray(10000, 'x')};
    for (const QByteArray& argument : rows) {
        EXPECT_EQ(UnrecognisedArgumentMessage(argument),
                  "Command-line option \"" + argument + "\" not recognised. Use \"/s\" to set preferences");
    }
}

}  // namespace
}  // namespace orvadel
