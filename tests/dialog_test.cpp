// SPDX-License-Identifier: GPL-3.0-or-later
// The preferences window, driven as a user would, on Qt's offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QAbstractButton>
#include <QCheckBox>
#include <QStyle>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextDocumentFragment>

#include "dialog/frm_config.h"
#include "system/autostart_entry.h"
#include "dialog/example_text.h"
#include "dialog/notices_dialog.h"
#include "dialog/place_chooser.h"
#include <QDialogButtonBox>
#include <QFile>
#include <QListWidget>
#include "tests/dialog_fixture.h"
#include "tests/doubles/fake_host.h"

namespace orvadel {
namespace {

using namespace std::chrono_literals;
using testing::FakeHost;
using testing::kNawRuz157;
using testing::DesignPlaces;

// This is the whole store after the defaults are written, and tests compare it with the store for
// equality, so a key too many fails as surely as a key missing. Values are the stored spellings:
// flags are the words True and False, and the two script lists are stored by name.
const QMap<QString, QString> kDefaultsInStore{
    {"BE Date Format", "d mmma y BE"}, {"Prefix", ""},           {"Suffix", ""},
    {"Dual Dates", "False"},           {"Gregorian First", "True"}, {"Gregorian Short", "True"},
    {"Voice", "True"},                 {"Names", "Latin"},          {"Digits", "Latin"}};
// No Calendar among them: a home that never chose one follows the default.

// The whole window over the fake host, opened on 21 March 2000.
using Preferences = testing::PreferencesWindow;

// Opening on an empty store has to fill each control from the defaults and stay silent: no warning
// for the absent keys and no commit that would write the defaults back.
TEST_F(Preferences, AnEmptyStoreShowsTheDefaults) {
    auto d = Open();
    EXPECT_EQ(d->windowTitle(), "Set Date Preferences");
    EXPECT_EQ(d->cmbPrefs->count(), 12);
    EXPECT_EQ(d->cmbPrefs->currentIndex(), 0);
    EXPECT_EQ(d->cmbPrefs->currentText(), "d Arabic_Month Year");
    EXPECT_FALSE(d->cmbPrefs->isEditable());
    EXPECT_EQ(d->txtPrefix->text(), "");
    EXPECT_EQ(d->txtSuffix->text(), "");
    EXPECT_FALSE(d->chkDual->isChecked());
    // While dual dates are off the four options are greyed, yet one of each pair stays ticked, as
    // the two checks below show. Ticking the dual box therefore always finds an order and a form
    // already chosen.
    for (QRadioButton* option : {d->optGreg1st, d->optBahai1st, d->optGregShort, d->optGregLong})
        EXPECT_FALSE(option->isEnabled());
    EXPECT_TRUE(d->optGreg1st->isChecked());
    EXPECT_TRUE(d->optGregShort->isChecked());
    // The voice box is the inverse of the stored flag: the default is Voice = True and the box
    // stands unticked. A stored False ticks it, as StoredSettingsAreShown checks.
    EXPECT_FALSE(d->chkVoice->isChecked());
    EXPECT_EQ(d->lblExample->text(), "1 Bahá 157 BE");
    // The boxes' 90-character limit is a validator's (see dialog_keyboard_test).
    EXPECT_NE(d->txtPrefix->validator(), nullptr);
    EXPECT_NE(d->txtSuffix->validator(), nullptr);
    EXPECT_TRUE(fake.messages.warnings.isEmpty());
    EXPECT_EQ(fake.store.commits, 0);
}

TEST_F(Preferences, TheListHoldsThePresetsInOrder) {
    auto d = Open();
    // The position in this table is the list index that other tests use as a bare number: index 3
    // is dd/mm/y BE, index 5 is ddda, m y BE. Reordering the presets means changing those tests
    // too.
    const struct { const char* listText; const char* pattern; } rows[] = {
        {"d Arabic_Month Year", "d mmma y BE"},
        {"d English_Month Year", "d mmme y BE"},
        {"d/m/Year (e.g., 7/6/155 BE)", "d/m/y BE"},
        {"dd/mm/Year (e.g., 07/06/155 BE)", "dd/mm/y BE"},
        {"d Arabic(English)_Month Year", "d mmmm y BE"},
        {"Arabic_Day, m Year", "ddda, m y BE"},
        {"English_Day, m Year", "ddde, m y BE"},
        {"Arabic(English)_Day Arabic(English)_Month Year", "dddd mmmm y BE"},
        {"Arabic_Day d, Arabic_Month Year", "ddda d, mmma y BE"},
        {"English_Day d, English_Month Year", "ddde d, mmme y BE"},
        {"Arabic_Day, m Arabic_Month Year", "ddda, m mmma y BE"},
        {"English_Day, m English_Month Year", "ddde, m mmme y BE"},
    };
    ASSERT_EQ(d->cmbPrefs->count(), 12);
    // From the last entry back, so that every row changes the selection.
    for (int i = 11; i >= 0; --i) {
        SCOPED_TRACE(i);
        // The window opens at index 0 and setCurrentIndex signals only a change of index. Counting
        // down from 11 makes row 0 a real change as well, so its pattern is set by the selection
        // and not left over from opening.
        d->cmbPrefs->setCurrentIndex(i);
        EXPECT_EQ(d->cmbPrefs->itemText(i), rows[i].listText);
        // The pattern reaches the settings at the moment of selection, before any save. The
        // example is built from these live settings, while the store waits for a button.
        EXPECT_EQ(settings.pattern, rows[i].pattern);
    }
    // The loop ended at 0, so this is a change again. The pattern ddde d, mmme y BE on 21 March
    // 2000 gives Grace for ddde, 1 for d, Splendor for mmme and 157 for y.
    d->cmbPrefs->setCurrentIndex(9);
    EXPECT_EQ(d->lblExample->text(), "Grace 1, Splendor 157 BE");
}

TEST_F(Preferences, StoredSettingsAreShown) {
    // Every value here differs from its default, so a control that ignored the store would show.
    // The flag "0" also checks that a number is accepted for False: it must tick the long form and
    // raise no question of damage.
    fake.store.values = {{"BE Date Format", "ddda, m y BE"}, {"Prefix", "On "}, {"Suffix", "!"},
                         {"Dual Dates", "True"},           {"Gregorian First", "False"},
                         {"Gregorian Short", "0"},         {"Voice", "False"}};
    auto d = Open();
    EXPECT_EQ(d->cmbPrefs->currentIndex(), 5);
    EXPECT_EQ(d->txtPrefix->text(), "On ");
    EXPECT_EQ(d->txtSuffix->text(), "!");
    EXPECT_TRUE(d->chkDual->isChecked());
    EXPECT_TRUE(d->optBahai1st->isChecked() && d->optBahai1st->isEnabled());
    EXPECT_TRUE(d->optGregLong->isChecked());
    EXPECT_TRUE(d->chkVoice->isChecked());
    // The pieces in order: the prefix "On ", the pattern's "Fidál, 1 157 BE", a comma and the
    // Gregorian date in its long form, because Gregorian First is False, and last the suffix "!",
    // which follows both dates.
    EXPECT_EQ(d->lblExample->text(), "On Fidál, 1 157 BE, long 2000-3-21!");
}

// Texts stored by hand or by another program may be of any length: the window
// shows them, cut in its example, and saves them whole.
TEST_F(Preferences, StoredTextsOfAMillionCharactersAreShownAndSavedWhole) {
    // Two different letters let the checks below tell which end of the example survives the cut:
    // it must still begin with the prefix and end with the suffix.
    const QString prefix = QString(1000000, u'p');
    const QString suffix = QString(1000000, u's');
    fake.store.values = {{"Prefix", prefix}, {"Suffix", suffix}};
    auto d = Open();
    EXPECT_EQ(d->txtPrefix->text().size(), prefix.size());
    EXPECT_EQ(d->txtSuffix->text().size(), suffix.size());
    const QString shown = d->lblExample->text();
    EXPECT_LT(shown.size(), 200) << "the example is not cut";
    EXPECT_TRUE(shown.startsWith("ppp")) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith("sss")) << shown.toStdString();
    // The tooltip is rich text, so it is turned back into plain text before comparing. It holds
    // all 2,000,013 characters: a million of each letter and the 13 of "1 Bahá 157 BE".
    EXPECT_EQ(QTextDocumentFragment::fromHtml(d->lblExample->toolTip()).toPlainText(), prefix + "1 Bahá 157 BE" + suffix);
    // The boxes limit typing to 90 characters, but that limit must not touch a text that was
    // already stored longer. Saving without an edit has to give back the same million characters.
    QTest::mouseClick(d->cmdSaveExit, Qt::LeftButton);
    EXPECT_EQ(fake.store.values.value("Prefix"), prefix);
    EXPECT_EQ(fake.store.values.value("Suffix"), suffix);
}

TEST_F(Preferences, APatternDifferingOnlyInCaseSelectsTheFirstEntryAndIsSavedAsIt) {
    fake.store.values = {{"BE Date Format", "D MMMA Y BE"}};
    auto d = Open();
    // The stored text is matched against the presets without regard to case, and the settings take
    // over the preset's own spelling on opening. That is why Save below writes the lower-case
    // pattern although nothing was changed by hand.
    EXPECT_EQ(d->cmbPrefs->currentIndex(), 0);
    EXPECT_EQ(settings.pattern, "d mmma y BE");
    QTest::mouseClick(d->cmdSaveExit, Qt::LeftButton);
    EXPECT_EQ(fake.store.values.value("BE Date Format"), "d mmma y BE");
}

TEST_F(Preferences, EveryKeystrokeUpdatesTheExampleButTheVoiceBoxDoesNot) {
    auto d = Open();
    // Letters outside ASCII are typed on purpose: the prefix and suffix must pass through the box,
    // the settings and the example unchanged.
    Type(d->txtPrefix, "Á:");
    EXPECT_EQ(d->lblExample->text(), "Á:1 Bahá 157 BE");
    Type(d->txtSuffix, "é");
    EXPECT_EQ(d->lblExample->text(), "Á:1 Bahá 157 BEé");
    QTest::keyClick(d->txtSuffix, Qt::Key_Backspace);
    EXPECT_EQ(d->lblExample->text(), "Á:1 Bahá 157 BE");
    EXPECT_EQ(settings.prefix, "Á:");

    // The label is overwritten with a text the window would not produce. If ticking the voice box
    // rebuilt the example, this marker would be gone, which a comparison of equal examples could
    // not show.
    d->lblExample->setText("untouched");
    QTest::mouseClick(d->chkVoice, Qt::LeftButton);
    EXPECT_TRUE(d->chkVoice->isChecked());
    // Ticked means no voice: the box is on and the setting is false.
    EXPECT_FALSE(settings.voice);
    EXPECT_EQ(d->lblExample->text(), "untouched");
}

TEST_F(Preferences, DualDatesFollowTheOrderAndFormChosen) {
    auto d = Open();
    Type(d->txtPrefix, "<");
    // Each row after the first changes just one of the two choices: the order, then the form, then
    // the order again. A wrong example therefore points at the one option that was switched. The
    // prefix "<" shows that it stands before whichever date comes first.
    struct { const char* name; QRadioButton* order; QRadioButton* form; const char* example; } rows[] = {
        {"Gregorian first, short", d->optGreg1st, d->optGregShort, "<short 2000-3-21, 1 Bahá 157 BE"},
        {"Bahá'í first, short", d->optBahai1st, d->optGregShort, "<1 Bahá 157 BE, short 2000-3-21"},
        {"Bahá'í first, long", d->optBahai1st, d->optGregLong, "<1 Bahá 157 BE, long 2000-3-21"},
        {"Gregorian first, long", d->optGreg1st, d->optGregLong, "<long 2000-3-21, 1 Bahá 157 BE"},
    };
    QTest::mouseClick(d->chkDual, Qt::LeftButton);
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        // Both options are clicked in each row, even the one already ticked. A click on a ticked
        // radio button leaves it ticked, so the rows need not know the state the previous one
        // left.
        r.order->click();
        r.form->click();
        EXPECT_EQ(d->lblExample->text(), r.example);
    }
    // Unticking hides the Gregorian date and greys the options, but keeps their choice.
    QTest::mouseClick(d->chkDual, Qt::LeftButton);
    EXPECT_EQ(d->lblExample->text(), "<1 Bahá 157 BE");
    EXPECT_FALSE(d->optGregLong->isEnabled());
    EXPECT_TRUE(d->optGreg1st->isChecked() && d->optGregLong->isChecked());
    QTest::mouseClick(d->cmdSaveExit, Qt::LeftButton);
    // The order and form are saved as chosen although dual dates are off. Ticking the box in a
    // later session then brings back Gregorian first in the long form, not the defaults.
    EXPECT_EQ(fake.store.values.value("Dual Dates"), "False");
    EXPECT_EQ(fake.store.values.value("Gregorian First"), "True");
    EXPECT_EQ(fake.store.values.value("Gregorian Short"), "False");
}

// Nearly every control is moved away from its default before one Save, so a key that is written
// from the wrong control or left out shows up in the comparison of the whole map.
TEST_F(Preferences, SaveAndExitWritesEveryKeyAndCloses) {
    auto d = Open();
    d->cmbPrefs->setCurrentIndex(3);
    Type(d->txtPrefix, "On ");
    Type(d->txtSuffix, ".");
    QTest::mouseClick(d->chkDual, Qt::LeftButton);
    d->optBahai1st->click();
    QTest::mouseClick(d->chkVoice, Qt::LeftButton);
    d->cmbNames->setCurrentIndex(1);
    d->cmbDigits->setCurrentIndex(2);
    QTest::mouseClick(d->cmdSaveExit, Qt::LeftButton);
    // Index 3 of the patterns gives dd/mm/y BE, index 1 of the names gives Persian and index 2 of
    // the digits gives Arabic. Gregorian Short stays True because the form was not touched, and
    // Voice is False because its box was ticked.
    const QMap<QString, QString> expected{
        {"BE Date Format", "dd/mm/y BE"}, {"Prefix", "On "},            {"Suffix", "."},
        {"Dual Dates", "True"},           {"Gregorian First", "False"}, {"Gregorian Short", "True"},
        {"Voice", "False"},               {"Names", "Persian"},         {"Digits", "Arabic"}};
    // The calendar box untouched: no Calendar key.
    EXPECT_EQ(fake.store.values, expected);
    EXPECT_FALSE(d->isVisible());
}

TEST_F(Preferences, DefaultResetsWritesAndStaysOpen) {
    fake.store.values = {{"BE Date Format", "dddd mmmm y BE"}, {"Prefix", "x"},
                         {"Dual Dates", "True"},              {"Gregorian First", "False"},
                         {"Voice", "False"}};
    auto d = Open();
    QTest::mouseClick(d->cmdDefault, Qt::LeftButton);
    // The store began with five keys and ends with all nine: Default writes the full set,
    // including keys that were never stored, such as Suffix and Names. Unlike Save it leaves the
    // window open.
    EXPECT_EQ(fake.store.values, kDefaultsInStore);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->cmbPrefs->currentIndex(), 0);
    EXPECT_EQ(d->txtPrefix->text(), "");
    EXPECT_FALSE(d->chkDual->isChecked());
    EXPECT_FALSE(d->chkVoice->isChecked());
    EXPECT_TRUE(d->optGreg1st->isChecked());
    EXPECT_EQ(d->lblExample->text(), "1 Bahá 157 BE");
    // The live settings must be reset along with the controls and the store. Were they left
    // behind, the next Save would write the old choices again.
    EXPECT_EQ(settings, Settings{});
    // Closing afterwards writes nothing more: the defaults are already stored.
    const int commits = fake.store.commits;
    d->close();
    EXPECT_EQ(fake.store.commits, commits);
    EXPECT_EQ(fake.store.values, kDefaultsInStore);
}

TEST_F(Preferences, ClosingTheWindowWritesNothing) {
    fake.store.values = {{"Prefix", "kept"}};
    auto d = Open();
    Type(d->txtPrefix, " changed");
    QTest::mouseClick(d->chkDual, Qt::LeftButton);
    d->close();
    // Nothing committed is not enough: the check on pending below also requires that closing
    // leaves no value set and waiting, which a later commit could carry into the store.
    EXPECT_EQ(fake.store.commits, 0);
    EXPECT_TRUE(fake.store.pending.isEmpty());
    EXPECT_EQ(fake.store.values, (QMap<QString, QString>{{"Prefix", "kept"}}));
}

TEST_F(Preferences, AStoreThatCannotBeWrittenKeepsTheDialogOpenAndTheChoices) {
    auto d = Open();
    Type(d->txtPrefix, "mine");
    d->cmbPrefs->setCurrentIndex(4);
    // From here each write to the fake store fails with this reason, until the failure is reset
    // further down. It is set after the edits, so the window has choices worth keeping when Save
    // fails.
    fake.store.failure = "a folder stands where the file should be";
    QTest::mouseClick(d->cmdSaveExit, Qt::LeftButton);
    EXPECT_TRUE(d->isVisible());
    // The message is the file's path, then the store's own reason, then a full stop added by the
    // window. The reason above is therefore given without one.
    const QString failure = "The preferences could not be saved to /home/user/.config/Orvadel/Orvadel.conf: "
                            "a folder stands where the file should be.";
    EXPECT_EQ(fake.messages.warnings, QStringList{failure});
    EXPECT_EQ(d->txtPrefix->text(), "mine");
    EXPECT_EQ(settings.prefix, "mine");
    EXPECT_EQ(settings.pattern, "d mmmm y BE");
    // The box is looked up among the window's children while the test goes on, which works only
    // because the window shows it without blocking: a box run in its own event loop would keep the
    // click on Save from returning. The wait lets the event loop delete the box after OK.
    const auto dismiss = [&] {
        QMessageBox* box = d->findChild<QMessageBox*>();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), failure);
        box->button(QMessageBox::Ok)->click();
        EXPECT_TRUE(QTest::qWaitFor([&] { return d->findChild<QMessageBox*>() == nullptr; }));
    };
    dismiss();

    // Default has to report a failed write in the same way as Save, so a second, equal warning is
    // expected. The first box is gone by now, and dismiss finds the new one.
    QTest::mouseClick(d->cmdDefault, Qt::LeftButton);
    EXPECT_EQ(fake.messages.warnings, (QStringList{failure, failure}));
    dismiss();

    // The same window must recover once the store can be written again. The prefix then saved is
    // "again" alone, with nothing of "mine" left in it, and this time Save closes the window.
    fake.store.failure.reset();
    Type(d->txtPrefix, "again");
    QTest::mouseClick(d->cmdSaveExit, Qt::LeftButton);
    EXPECT_EQ(fake.store.values.value("Prefix"), "again");
    EXPECT_FALSE(d->isVisible());
}

TEST_F(Preferences, AMalformedStoredFlagOpensWithItsDefaultAndSavingRepairsIt) {
    fake.store.values = {{"Gregorian Short", "maybe"}, {"Dual Dates", "True"}};
    auto d = Open();
    // One warning for the one damaged flag: Dual Dates is well formed and must not be mentioned.
    // The default, True, is what ticks the short form, and Save writes it over "maybe" without the
    // user touching the option.
    ASSERT_EQ(fake.messages.warnings.size(), 1);
    EXPECT_TRUE(fake.messages.warnings[0].contains("\"Gregorian Short\""));
    EXPECT_TRUE(d->optGregShort->isChecked());
    QTest::mouseClick(d->cmdSaveExit, Qt::LeftButton);
    EXPECT_EQ(fake.store.values.value("Gregorian Short"), "True");
}

// On 20 March 2024 the calendars differ: Naw-Rúz 181 by the equinox, the last
// day of 180 BE in the fixed calendar.
TEST_F(Preferences, TheEquinoxBoxChoosesTheCalendarAtOnceAndIsSavedAndReset) {
    // A day the two calendars part: Naw-Rúz by the equinox, 19 'Alá on 21 March.
    fake.clock.today = CivilDate::FromYmd(2024, 3, 20);
    // The clock is set before the window opens, so the example is built for that day from the
    // start.
    auto d = Open();
    EXPECT_TRUE(d->chkEquinox->isChecked()) << "a fresh home keeps the days as kept since 2015";
    EXPECT_FALSE(d->chkEquinox->toolTip().isEmpty());
    EXPECT_EQ(d->lblExample->text(), "1 Bahá 181 BE");
    QTest::mouseClick(d->chkEquinox, Qt::LeftButton);
    EXPECT_EQ(d->lblExample->text(), "19 'Alá 180 BE");
    // Unticking changes the live setting at once, and the example with it: the same civil day goes
    // from 1 Bahá 181 to 19 'Alá 180.
    EXPECT_EQ(settings.calendar, BadiCalendar::Fixed);
    QTest::mouseClick(d->cmdSaveExit, Qt::LeftButton);
    EXPECT_EQ(fake.store.values.value("Calendar"), "Fixed");

    // A stored Fixed opens unticked and is saved as it is.
    auto reopened = Open();
    EXPECT_FALSE(reopened->chkEquinox->isChecked());
    EXPECT_EQ(reopened->lblExample->text(), "19 'Alá 180 BE");
    QTest::mouseClick(reopened->cmdSaveExit, Qt::LeftButton);
    EXPECT_EQ(fake.store.values.value("Calendar"), "Fixed");

    auto third = Open();
    QTest::mouseClick(third->cmdDefault, Qt::LeftButton);
    EXPECT_TRUE(third->chkEquinox->isChecked());
    // Here Default writes the calendar out as Equinox, whereas from a store without the key it
    // writes none, as kDefaultsInStore shows. A stored Fixed has to be replaced, or it would still
    // be read at the next opening.
    EXPECT_EQ(fake.store.values.value("Calendar"), "Equinox");
    EXPECT_EQ(third->lblExample->text(), "1 Bahá 181 BE");
}

// In London a minute after the sunset of 11 December 2026 (15:51:21 GMT):
// the civil day is 19 Qawl 183, the Badí' day that has begun 1 Masá'il.
TEST_F(Preferences, TheSunsetBoxChangesTheExampleAtOnceAndIsSavedAndReset) {
    fake.clock.today = CivilDate::FromYmd(2026, 12, 11);
    // The count is 57,082 seconds into its UTC day, 15:51:22, and the added minute makes it
    // 15:52:22, just past the sunset. Today is set separately above and stays the civil date, so
    // the two must be changed together.
    fake.clock.now = Instant{std::chrono::seconds{1797004282 + 60}};
    fake.clock.zone = "Europe/London";
    fake.clock.zonePlace = astro::Place{51.508333, -0.125278};
    auto d = Open();
    EXPECT_FALSE(d->chkSunset->isChecked());
    // Coordinates are shown to two decimals with the sign turned into a letter: 51.508333 becomes
    // 51.51° N and -0.125278 becomes 0.13° W.
    EXPECT_EQ(d->chkSunset->toolTip(), QString::fromUtf8("Europe/London, 51.51° N 0.13° W: sunset today 15:51\n"
                                                         "To choose the place, press \"Choose…\" below, or "
                                                         "right-click here."));
    // With the box unticked the time of day plays no part: the example stays on the civil day even
    // though the sun has set.
    EXPECT_EQ(d->lblExample->text(), "19 Qawl 183 BE");
    QTest::mouseClick(d->chkSunset, Qt::LeftButton);
    EXPECT_EQ(d->lblExample->text(), QString::fromUtf8("1 Masá'il 183 BE"));
    QTest::mouseClick(d->chkDual, Qt::LeftButton);  // the civil part stays the civil date
    EXPECT_EQ(d->lblExample->text(), QString::fromUtf8("short 2026-12-11, 1 Masá'il 183 BE"));
    // The dual box is unticked again so that the example compared after reopening holds the Badí'
    // date alone.
    QTest::mouseClick(d->chkDual, Qt::LeftButton);
    QTest::mouseClick(d->cmdSaveExit, Qt::LeftButton);
    EXPECT_EQ(fake.store.values.value("Day Starts At Sunset"), "True");
    // The place used here came from the time zone, not from a choice. Storing it would pin the
    // home to London even after the computer's zone changed.
    EXPECT_FALSE(fake.store.values.contains("Latitude")) << "the window does not set the place";

    auto reopened = Open();
    EXPECT_TRUE(reopened->chkSunset->isChecked());
    EXPECT_EQ(reopened->lblExample->text(), QString::fromUtf8("1 Masá'il 183 BE"));
    QTest::mouseClick(reopened->cmdDefault, Qt::LeftButton);
    EXPECT_FALSE(reopened->chkSunset->isChecked());
    EXPECT_EQ(fake.store.values.value("Day Starts At Sunset"), "False");
    EXPECT_EQ(reopened->lblExample->text(), "19 Qawl 183 BE");
}

TEST_F(Preferences, TheSunsetBoxSaysWhenNoPlaceIsKnown) {
    auto d = Open();  // the fake clock's zone is UTC, which has no place
    // Without a place there is no sunset to compute, so the tooltip names the fixed hour used
    // instead, 18:00, and the key by which a place can be given.
    EXPECT_TRUE(d->chkSunset->toolTip().contains("18:00"));
    EXPECT_TRUE(d->chkSunset->toolTip().contains("\"Latitude\""));
    // The store is replaced behind the first window's back, and only the window opened next is
    // expected to show it. Coordinates alone are enough: with no name stored the tooltip begins
    // with them, -33.8667 becoming 33.87° S.
    fake.store.values = {{"Latitude", "-33.8667"}, {"Longitude", "151.2167"}};
    auto placed = Open();
    EXPECT_TRUE(placed->chkSunset->toolTip().startsWith(QString::fromUtf8("33.87° S 151.22° E: sunset today ")))
        << placed->chkSunset->toolTip().toStdString();
}

// Choosing the place by name, at 12:40 GMT on 11 December 2026: after the
// sunset in Mumbai (12:31 GMT), before London's (15:51 GMT).
struct ChooserRow {
    // GoogleTest makes this a part of the test's name, so it may hold only letters, digits and
    // underscores and must differ from row to row.
    const char* name;
    QString typed;
    QStringList offered;  // the list, in order
    QString status;
    QStringList asked;    // what the finder was asked
};

class PlaceChooserRows : public testing::PreferencesWindow, public ::testing::WithParamInterface<ChooserRow> {};

TEST_P(PlaceChooserRows, OffersTheMatchingCitiesAsTheNameIsTyped) {
    const ChooserRow& row = GetParam();
    auto d = Open();
    d->mnuChoosePlace->trigger();
    ASSERT_NE(d->placeChooser, nullptr);
    ASSERT_TRUE(d->placeChooser->isVisible());
    // The text arrives key by key, and the chooser searches after each one. That is what makes the
    // record of questions below grow with the length of the name.
    Type(d->placeChooser->txtCity, row.typed);
    QStringList offered;
    for (int i = 0; i < d->placeChooser->lstCities->count(); ++i) offered << d->placeChooser->lstCities->item(i)->text();
    EXPECT_EQ(offered, row.offered);
    EXPECT_EQ(d->placeChooser->lblStatus->text(), row.status);
    // The button is enabled exactly when there is a city to choose, so neither a name that is too
    // short nor an unknown one can be accepted.
    EXPECT_EQ(d->placeChooser->cmdChoose->isEnabled(), !row.offered.isEmpty());
    // The fake finder keeps each question in order, which shows what a list of cities cannot: that
    // a single letter asks nothing and that the text is lower-cased before it is looked up.
    EXPECT_EQ(places.asked, row.asked);
}

// Questions start at the second letter, so "Lond" asks lo, lon and lond. Only the part before the
// comma is asked: the ten characters of "London, Ca" give nine questions, the last five all
// "london", and the country narrows the answers afterwards.
INSTANTIATE_TEST_SUITE_P(
    Typing, PlaceChooserRows,
    ::testing::Values(
        ChooserRow{"OneLetterAsksNothing", "L", {}, "Type at least two letters of a city's name.", {}},
        // No city is called "Lond": the larger first.
        ChooserRow{"EachLetterNarrows", "Lond",
                   {"London, England, United Kingdom (Europe/London)",
                    "East London, Province of Eastern Cape, South Africa (Africa/Johannesburg)",
                    "London, Ontario, Canada (America/Toronto)",
                    "Londonderry, Northern Ireland, United Kingdom (Europe/London)"},
                   "Cities that match: 4", {"lo", "lon", "lond"}},
        ChooserRow{"ACountryNarrows", "London, Ca", {"London, Ontario, Canada (America/Toronto)"},
                   "Cities that match: 1", {"lo", "lon", "lond", "londo", "london", "london", "london", "london", "london"}},
        ChooserRow{"NoCity", "Xan", {}, "No city of that name.", {"xa", "xan"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Preferences, AChosenCityTurnsTheDayAtItsSunsetAndIsSavedWithTheFlag) {
    fake.clock.today = CivilDate::FromYmd(2026, 12, 11);
    // This is 45,600 seconds into the UTC day, 12:40. It lies between the two sunsets, so moving
    // the place from London to Mumbai must turn the day while the clock stands still.
    fake.clock.now = Instant{std::chrono::seconds{1796992800}};
    fake.clock.zone = "Europe/London";
    fake.clock.zonePlace = astro::Place{51.508333, -0.125278};
    auto d = Open();
    QTest::mouseClick(d->chkSunset, Qt::LeftButton);
    // The box is already ticked, but in London the sun is still up, so the example must not have
    // moved yet. The later change to 1 Masá'il can then come only from the chosen city.
    EXPECT_EQ(d->lblExample->text(), "19 Qawl 183 BE");
    d->mnuChoosePlace->trigger();
    Type(d->placeChooser->txtCity, "mumbai");
    ASSERT_EQ(d->placeChooser->lstCities->count(), 1);
    // Return in the list accepts the city without a press of Choose, and here the list has not
    // been clicked first: the only match must already count as the current one.
    QTest::keyClick(d->placeChooser->lstCities, Qt::Key_Return);
    EXPECT_FALSE(d->placeChooser->isVisible());
    // The sunset is given on the computer's clock, which is at GMT here: 12:31, not the 18:01 that
    // clocks in Mumbai show.
    EXPECT_TRUE(d->chkSunset->toolTip().startsWith(
        QString::fromUtf8("Mumbai, Maharashtra, India, 19.07° N 72.88° E: sunset today 12:31\nTo choose the place")))
        << d->chkSunset->toolTip().toStdString();
    EXPECT_EQ(d->lblExample->text(), QString::fromUtf8("1 Masá'il 183 BE"));
    EXPECT_FALSE(fake.store.values.contains("Place")) << "stored only by Save";
    QTest::mouseClick(d->cmdSaveExit, Qt::LeftButton);
    EXPECT_EQ(fake.store.values.value("Place"), "Mumbai, Maharashtra, India");
    // All four decimals of the city's coordinates are stored. The two decimals of the tooltip are
    // for reading only and must not find their way into the store.
    EXPECT_EQ(fake.store.values.value("Latitude"), "19.0728");
    EXPECT_EQ(fake.store.values.value("Longitude"), "72.8826");
    EXPECT_EQ(fake.store.values.value("Day Starts At Sunset"), "True");

    auto reopened = Open();
    EXPECT_TRUE(reopened->chkSunset->toolTip().startsWith(QString::fromUtf8("Mumbai, Maharashtra, India, ")));
    EXPECT_EQ(reopened->lblExample->text(), QString::fromUtf8("1 Masá'il 183 BE"));
    // Default turns the sunset off and leaves the place as it is.
    QTest::mouseClick(reopened->cmdDefault, Qt::LeftButton);
    // The place is a fact about the home and not a preference with a default, so it survives.
    // Ticking the sunset box again later finds Mumbai still there.
    EXPECT_EQ(fake.store.values.value("Place"), "Mumbai, Maharashtra, India");
}

TEST_F(Preferences, ACancelledChoiceStoresNothing) {
    auto d = Open();
    d->mnuChoosePlace->trigger();
    Type(d->placeChooser->txtCity, "London");
    QTest::keyClick(d->placeChooser, Qt::Key_Escape);
    EXPECT_FALSE(d->placeChooser->isVisible());
    QTest::mouseClick(d->cmdSaveExit, Qt::LeftButton);
    // The keys must be absent, not merely empty: after a cancelled choice the place is still taken
    // from the time zone, as in a home where the chooser was never opened.
    for (const char* key : {"Place", "Latitude", "Longitude"}) EXPECT_FALSE(fake.store.values.contains(key)) << key;
}

TEST_F(Preferences, ThePlaceChooserSaysWhenNoCityCanBeLookedUp) {
    // The finder is present but reports a problem. Its own words must reach the status line,
    // rather than the message that no city has that name, which would send the user looking for
    // another spelling.
    places.problem = "the place module's city data cannot be read";
    auto d = Open();
    d->mnuChoosePlace->trigger();
    Type(d->placeChooser->txtCity, "London");
    EXPECT_EQ(d->placeChooser->lstCities->count(), 0);
    EXPECT_EQ(d->placeChooser->lblStatus->text(), "the place module's city data cannot be read");
    // No finder at all is a second case with its own message. It is shown as soon as the chooser
    // opens, before a letter is typed.
    host.places = nullptr;
    auto without = Open();
    without->mnuChoosePlace->trigger();
    EXPECT_EQ(without->placeChooser->lblStatus->text(),
              "No city can be looked up: the place module is missing.");
}

// The row under the sunset box names the place and the clock it keeps, on
// one line or two, whatever was stored.
struct PlaceRowCase {
    // Shown only in the trace of a failing row, so unlike the names of the parameterised rows it
    // may contain spaces and commas.
    const char* name;
    QMap<QString, QString> stored;
    QString zone;                          // the computer's
    std::optional<astro::Place> zonePlace;  // its city
    std::chrono::seconds offset;            // its clock's, ahead of UT
    QString shown;
};

TEST_F(Preferences, ThePlaceRowShowsTheStoredPlaceAndItsClockOrTheZonesCity) {
    const QString hostile = QString::fromUtf8("Haifa\nRm -rf \u202Eliar\u0007, Israel");
    // A stored zone is shown as it is. Without one, the computer's zone serves if its clock is
    // near the place's sun time: Haifa's 34.99° / 15 is about 2.3 hours against an offset of 2.
    // Honolulu's -157.86° / 15 is about -10.5 hours against 0, so its own zone is found. With a
    // latitude that cannot be read, the name is dropped as well.
    const PlaceRowCase rows[] = {
        {"a chosen city and its zone",
         {{"Place", "Haifa, Israel"}, {"Latitude", "32.8156"}, {"Longitude", "34.9892"}, {"Time Zone", "Asia/Jerusalem"}},
         "Europe/London", astro::Place{51.5, -0.12}, 0h, "Place: Haifa, Israel (Asia/Jerusalem)"},
        // Stored before zones were: the clock a run reads it on.
        {"a city stored before its zone was, on a clock near its sun time",
         {{"Place", "Haifa, Israel"}, {"Latitude", "32.8156"}, {"Longitude", "34.9892"}},
         "Asia/Jerusalem", astro::Place{31.78, 35.22}, 2h, "Place: Haifa, Israel (Asia/Jerusalem)"},
        {"a city stored before its zone was, far from the clock's zone",
         {{"Place", "Honolulu, Hawaii, United States of America"}, {"Latitude", "21.3069"}, {"Longitude", "-157.8583"}},
         "UTC", {}, 0h, "Place: Honolulu, Hawaii, United States of America (Pacific/Honolulu)"},
        {"coordinates without a name",
         {{"Latitude", "1.29"}, {"Longitude", "103.85"}, {"Time Zone", "Asia/Singapore"}},
         "UTC", {}, 0h, QString::fromUtf8("Place: 1.29° N 103.85° E (Asia/Singapore)")},
        {"nothing stored", {}, "Europe/Berlin", astro::Place{52.5, 13.37}, 1h,
         "Place: the city of the time zone Europe/Berlin"},
        {"nothing stored, a zone without a city", {}, "UTC", {}, 0h,
         "Place: none known in the time zone UTC, the day begins at 18:00"},
        {"a damaged latitude leaves the zone's city", {{"Place", "Haifa, Israel"}, {"Latitude", "32,8"}, {"Longitude", "34.9"}},
         "Asia/Jerusalem", astro::Place{31.78, 35.22}, 2h,
         "Place: the city of the time zone Asia/Jerusalem"},
        // Line breaks, a direction override and a bell: each one U+FFFD, on the row's one line.
        {"a hostile name", {{"Place", hostile}, {"Latitude", "32.8"}, {"Longitude", "34.9"}, {"Time Zone", "Asia/Jerusalem"}},
         "UTC", {}, 0h, QString::fromUtf8("Place: Haifa\uFFFDRm -rf \uFFFDliar\uFFFD, Israel (Asia/Jerusalem)")},
    };
    for (const PlaceRowCase& row : rows) {
        SCOPED_TRACE(row.name);
        // The store and the clock are replaced whole for each row, so nothing of the previous
        // case, such as a stored zone, can leak into the next.
        fake.store.values = row.stored;
        fake.clock.zone = row.zone;
        fake.clock.zonePlace = row.zonePlace;
        fake.clock.offset = row.offset;
        auto d = Open();
        EXPECT_EQ(d->lblPlace->text(), row.shown);
        // A tooltip appears only when the row had to be cut. The next test covers that side.
        EXPECT_EQ(d->lblPlace->toolTip(), "") << "shown whole";
        EXPECT_TRUE(d->lblPlace->isVisible());
    }
}

TEST_F(Preferences, APlaceTooLongForTheRowIsCutInItsNameAndKeepsItsZone) {
    const QString name = QString(200, u'n');
    fake.store.values = {{"Place", name}, {"Latitude", "1"}, {"Longitude", "2"}, {"Time Zone", "Asia/Singapore"}};
    auto d = Open();
    const QString shown = d->lblPlace->text();
    EXPECT_TRUE(shown.startsWith("Place: n")) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith("(Asia/Singapore)")) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("\u2026"))) << shown.toStdString();
    // Measured with the label's own font and inner size, so the cut has to suit the space that is
    // really there, over as many lines as fit, and not a fixed number of characters.
    EXPECT_TRUE(FitsWrapped(shown, d->lblPlace->fontMetrics(), d->lblPlace->contentsRect().size()));
    // What the row leaves out must still be readable somewhere: the tooltip carries all 200
    // letters and the zone.
    EXPECT_EQ(QTextDocumentFragment::fromHtml(d->lblPlace->toolTip()).toPlainText(),
              "Place: " + name + " (Asia/Singapore)");
}

// Each opening of the chooser starts from nothing: Return there chooses
// nothing, least of all the city of the last opening.
TEST_F(Preferences, TheChooserStartsEmptyAtEachOpeningAndReturnThenChoosesNothing) {
    fake.clock.zone = "Europe/London";
    fake.clock.zonePlace = astro::Place{51.508333, -0.125278};
    auto d = OpenActive();
    QTest::mouseClick(d->cmdChoosePlace, Qt::LeftButton);
    ASSERT_NE(d->placeChooser, nullptr);
    ASSERT_TRUE(d->placeChooser->isVisible());
    Type(d->placeChooser->txtCity, "mumbai");
    // Return in the text field chooses the current match too, so a user can type a name and
    // confirm it without leaving the field.
    QTest::keyClick(d->placeChooser->txtCity, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !d->placeChooser->isVisible(); }));
    EXPECT_EQ(d->lblPlace->text(), "Place: Mumbai, Maharashtra, India (Asia/Kolkata)");

    // A city left over from the first opening would now also carry a choice made under another
    // zone. The second opening must forget it, while the window keeps the place that was accepted.
    fake.clock.zone = "Europe/Paris";  // no longer the zone the mumbai row was found in
    QTest::mouseClick(d->cmdChoosePlace, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return d->placeChooser->isVisible(); }));
    EXPECT_EQ(d->placeChooser->txtCity->text(), "");
    EXPECT_EQ(d->placeChooser->lstCities->count(), 0);
    EXPECT_FALSE(d->placeChooser->cmdChoose->isEnabled());
    EXPECT_EQ(d->placeChooser->lblStatus->text(), "Type at least two letters of a city's name.");
    EXPECT_EQ(d->placeChooser->focusWidget(), d->placeChooser->txtCity);
    // Acceptance is counted through the signal as well as by the chooser staying visible, so a
    // choice that was made and followed by a reopening could not pass unnoticed.
    int accepted = 0;
    QObject::connect(d->placeChooser, &QDialog::accepted, [&] { ++accepted; });
    QTest::keyClick(d->placeChooser->txtCity, Qt::Key_Return);
    // The list gets Return of its own, since a press there takes a different way from one in the
    // text field. With no row in it, that must choose nothing either.
    QTest::keyClick(d->placeChooser->lstCities, Qt::Key_Return);
    EXPECT_TRUE(d->placeChooser->isVisible());
    EXPECT_EQ(accepted, 0);
    // What happened in the meantime: Escape, then Save, stores the first choice alone.
    QTest::keyClick(d->placeChooser, Qt::Key_Escape);
    EXPECT_FALSE(d->placeChooser->isVisible());
    EXPECT_EQ(d->lblPlace->text(), "Place: Mumbai, Maharashtra, India (Asia/Kolkata)");
    QTest::mouseClick(d->cmdSaveExit, Qt::LeftButton);
    EXPECT_EQ(fake.store.values.value("Place"), "Mumbai, Maharashtra, India");
    // The zone belongs to the city and is stored with it. It is the zone of the first, accepted
    // choice, untouched by the change of the computer's zone or by the cancelled second opening.
    EXPECT_EQ(fake.store.values.value("Time Zone"), "Asia/Kolkata");
}

// A town that no data know, by its latitude and longitude: offered as typed,
// on the computer's clock unless a zone follows, and stored to the last digit.
struct CoordinatesRow {
    const char* name;
    QString typed;
    QString offered;  // empty: nothing
    QString status;
    QMap<QString, QString> stored;  // after Choose and Save; empty: nothing chosen
};

// The fixture supplies the window, the fake store and the fake clock, and WithParamInterface adds
// the row, so each row starts from a fresh store and window.
class CoordinatesRows : public testing::PreferencesWindow, public ::testing::WithParamInterface<CoordinatesRow> {};

TEST_P(CoordinatesRows, AreOfferedAndStoredExactly) {
    const CoordinatesRow& row = GetParam();
    // Berlin is the computer's zone in all the rows. Where a row expects another zone, it can
    // therefore come only from the typed text.
    fake.clock.zone = "Europe/Berlin";
    fake.clock.zonePlace = astro::Place{52.5, 13.37};
    auto d = Open();
    QTest::mouseClick(d->cmdChoosePlace, Qt::LeftButton);
    PlaceChooser* chooser = d->placeChooser;
    ASSERT_NE(chooser, nullptr);
    Type(chooser->txtCity, row.typed);
    EXPECT_EQ(chooser->lblStatus->text(), row.status);
    // Typed numbers must be recognised from the first character on: even a half-typed latitude may
    // not go to the finder as a name.
    EXPECT_TRUE(places.asked.isEmpty()) << "numbers are no city's name";
    if (row.offered.isEmpty()) {
        EXPECT_EQ(chooser->lstCities->count(), 0);
        EXPECT_FALSE(chooser->cmdChoose->isEnabled());
        // For refused input the test ends here: no row in the list and a disabled button leave
        // nothing to choose or store.
        return;
    }
    ASSERT_EQ(chooser->lstCities->count(), 1);
    EXPECT_EQ(chooser->lstCities->item(0)->text(), row.offered);
    QTest::mouseClick(chooser->cmdChoose, Qt::LeftButton);
    EXPECT_FALSE(chooser->isVisible());
    EXPECT_EQ(d->lblPlace->text().left(7), "Place: ");
    EXPECT_TRUE(d->lblPlace->text().endsWith("(" + row.stored.value("Time Zone") + ")")) << d->lblPlace->text().toStdString();
    // The tooltip is compared with the description of the expected coordinates, without name or
    // zone, so its rounding and compass letters need no second spelling here.
    EXPECT_TRUE(d->chkSunset->toolTip().startsWith(DescribeDayPlace(DayPlace{
        astro::Place{row.stored.value("Latitude").toDouble(), row.stored.value("Longitude").toDouble()}, {}, {}})))
        << d->chkSunset->toolTip().toStdString();
    QTest::mouseClick(d->cmdSaveExit, Qt::LeftButton);
    // Only the keys listed in the row are compared. QMap::value gives an empty string for a
    // missing key, so an expected empty Place is met by no entry as well as by an empty one.
    for (const QString& key : row.stored.keys()) EXPECT_EQ(fake.store.values.value(key), row.stored.value(key)) << key.toStdString();
}

// Spaces around the numbers are ignored and a closing zero is dropped, so -33.868820 is stored as
// -33.86882, while no significant digit is lost. An old zone name is replaced by the current one.
// A latitude of 91 lies past the pole, and decimal commas are refused rather than guessed at; an
// unknown zone gets its own message because the numbers before it are good.
INSTANTIATE_TEST_SUITE_P(
    Typing, CoordinatesRows,
    ::testing::Values(
        CoordinatesRow{"OnTheComputersClock", "1.29,103.85", "Latitude 1.29, longitude 103.85 (Europe/Berlin)",
                       "The place at these coordinates, on this computer's clock, Europe/Berlin.",
                       {{"Place", ""}, {"Latitude", "1.29"}, {"Longitude", "103.85"}, {"Time Zone", "Europe/Berlin"}}},
        CoordinatesRow{"WithTheirZone", "1.29,103.85,Asia/Singapore",
                       "Latitude 1.29, longitude 103.85 (Asia/Singapore)",
                       "The place at these coordinates, on the clock of Asia/Singapore.",
                       {{"Place", ""}, {"Latitude", "1.29"}, {"Longitude", "103.85"}, {"Time Zone", "Asia/Singapore"}}},
        CoordinatesRow{"EveryDigitKept", " -33.868820 , 151.2092955 ",
                       "Latitude -33.86882, longitude 151.2092955 (Europe/Berlin)",
                       "The place at these coordinates, on this computer's clock, Europe/Berlin.",
                       {{"Latitude", "-33.86882"}, {"Longitude", "151.2092955"}, {"Time Zone", "Europe/Berlin"}}},
        CoordinatesRow{"AZoneByItsOldName", "50.45,30.5234,Europe/Kiev",
                       "Latitude 50.45, longitude 30.5234 (Europe/Kyiv)",
                       "The place at these coordinates, on the clock of Europe/Kyiv.",
                       {{"Latitude", "50.45"}, {"Longitude", "30.5234"}, {"Time Zone", "Europe/Kyiv"}}},
        CoordinatesRow{"AnUnknownZone", "10,-30,Atlantic/Nowhere_Bay", "",
                       "This system does not know the time zone Atlantic/Nowhere_Bay.", {}},
        CoordinatesRow{"ACommaDecimal", "1,29;103,85", "",
                       "Latitude and longitude in degrees with a dot, as \"1.29,103.85\", optionally followed by "
                       "\",\" and a time zone.", {}},
        CoordinatesRow{"OffTheGlobe", "91,0", "",
                       "Latitude and longitude in degrees with a dot, as \"1.29,103.85\", optionally followed by "
                       "\",\" and a time zone.", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Whole names: the longest entry of the list fits the list's width, on as
// many lines as it takes.
TEST_F(Preferences, TheChooserShowsWholeNames) {
    // An entry far wider than the list is added before the window opens. The names already known
    // to the fake finder would fit on one line and never test the wrapping.
    places.cities.push_back({"Springfield Gardens", "Llanfairpwllgwyngyllgogerychwyrndrobwllllantysiliogogogoch Region",
                             "United States of America", "America/Argentina/ComodRivadavia", 40.6, -73.7, 1000});
    auto d = Open();
    QTest::mouseClick(d->cmdChoosePlace, Qt::LeftButton);
    PlaceChooser* chooser = d->placeChooser;
    QListWidget* list = chooser->lstCities;
    // Set once an entry needs more than one line. Without it the height checks could all pass on
    // single lines and prove nothing about wrapping.
    bool wrapped = false;
    for (const QString typed : {"San Jose", "Springfield"}) {
        // The chooser stays open between the two searches, so the first name has to be removed
        // before the second is typed.
        chooser->txtCity->clear();
        Type(chooser->txtCity, typed);
        ASSERT_GE(list->count(), 2) << typed.toStdString();
        // The list lays out its items in the event loop, and until then their rectangles have no
        // height. Waiting for the last item means that those before it are placed as well.
        ASSERT_TRUE(QTest::qWaitFor([&] { return list->visualItemRect(list->item(list->count() - 1)).height() > 0; }));
        const QFontMetrics metrics = list->fontMetrics();
        // The delegate leaves a focus frame's margin and a pixel on each side.
        const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
        for (int i = 0; i < list->count(); ++i) {
            const QString text = list->item(i)->text();
            SCOPED_TRACE(text.toStdString());
            const QRect item = list->visualItemRect(list->item(i));
            EXPECT_LE(item.right(), list->viewport()->width());
            // The text is measured in the width the item leaves it, with a height of 100000 as
            // room without limit, so the result is the height that all its lines need. The item
            // must be at least as tall, or the last lines would be cut off.
            const QRect needed =
                metrics.boundingRect(QRect(0, 0, item.width() - 2 * margin, 100000), Qt::TextWordWrap, text);
            EXPECT_LE(needed.width(), item.width() - 2 * margin);
            EXPECT_LE(needed.height(), item.height());
            if (needed.height() > metrics.height()) wrapped = true;
            // The long entry alone may wrap. Were the usual names to take two lines as well, the
            // list would be too narrow, although each name could still be read whole.
            if (!text.contains("Llanfair")) {
                EXPECT_EQ(needed.height(), metrics.height()) << "an entry of usual length on one line";
            }
        }
    }
    EXPECT_TRUE(wrapped) << "the long entry wraps";
}

TEST_F(Preferences, ADamagedCalendarOpensAtTheDefaultAndSavingRepairsIt) {
    fake.store.values = {{"Calendar", "Sunset"}};
    auto d = Open();
    ASSERT_EQ(fake.messages.warnings.size(), 1);
    EXPECT_TRUE(fake.messages.warnings[0].contains("\"Calendar\""));
    // The warning quotes the bad value beside its key, so that the user can find it in the file.
    EXPECT_TRUE(fake.messages.warnings[0].contains("\"Sunset\""));
    EXPECT_TRUE(d->chkEquinox->isChecked());
    QTest::mouseClick(d->cmdSaveExit, Qt::LeftButton);
    // Saving writes the default out here, although a home that never chose a calendar gets no such
    // key: the damaged value has to be replaced, or the warning would return at each opening.
    EXPECT_EQ(fake.store.values.value("Calendar"), "Equinox");
}

// The example in the script chosen, read from the right when the date stands
// alone; beside an English prefix it is isolated and the example reads from
// the left. Save stores both lists, the window opens with them, Default resets.
TEST_F(Preferences, TheScriptListsWriteTheExampleInPersianAndAreSavedAndReset) {
    auto d = Open();
    EXPECT_EQ(d->cmbNames->currentIndex(), 0);
    EXPECT_EQ(d->cmbDigits->currentIndex(), 0);
    EXPECT_EQ(d->cmbNames->currentText(), "Latin");
    EXPECT_EQ(d->cmbDigits->itemText(1), "\u06F1\u06F2\u06F3");
    EXPECT_EQ(d->lblExample->layoutDirection(), Qt::LeftToRight);
    d->cmbNames->setCurrentIndex(1);
    // Names and digits are independent: with only the first list changed, the month is in Persian
    // script and the numbers stay 1 and 157.
    EXPECT_EQ(d->lblExample->text(), "1 \u0628\u0647\u0627\u0621 157 BE");
    d->cmbDigits->setCurrentIndex(1);
    const QString persian = "\u06F1 \u0628\u0647\u0627\u0621 \u06F1\u06F5\u06F7 BE";
    EXPECT_EQ(d->lblExample->text(), persian);
    EXPECT_EQ(d->lblExample->layoutDirection(), Qt::RightToLeft);
    Type(d->txtPrefix, "Minutes of ");
    // U+2068 opens an isolate and U+2069 closes it. Between them the date keeps its own reading
    // direction, and the English words before it keep theirs, so the order of the parts does not
    // change.
    EXPECT_EQ(d->lblExample->text(), "Minutes of \u2068" + persian + "\u2069");
    EXPECT_EQ(d->lblExample->layoutDirection(), Qt::LeftToRight);
    QTest::mouseClick(d->cmdSaveExit, Qt::LeftButton);
    EXPECT_EQ(fake.store.values.value("Names"), "Persian");
    EXPECT_EQ(fake.store.values.value("Digits"), "Persian");

    auto reopened = Open();
    EXPECT_EQ(reopened->cmbNames->currentIndex(), 1);
    EXPECT_EQ(reopened->cmbDigits->currentIndex(), 1);
    // The isolating characters belong to the example, not to the prefix: the stored prefix gains
    // none, and the reopened window shows one pair around the date, not two.
    EXPECT_EQ(reopened->lblExample->text(), "Minutes of \u2068" + persian + "\u2069");
    QTest::mouseClick(reopened->cmdDefault, Qt::LeftButton);
    EXPECT_EQ(reopened->cmbNames->currentIndex(), 0);
    EXPECT_EQ(reopened->cmbDigits->currentIndex(), 0);
    EXPECT_EQ(fake.store.values.value("Names"), "Latin");
    EXPECT_EQ(fake.store.values.value("Digits"), "Latin");
    EXPECT_EQ(reopened->lblExample->text(), "1 Bahá 157 BE");
    EXPECT_EQ(reopened->lblExample->layoutDirection(), Qt::LeftToRight);
}

TEST_F(Preferences, DamagedScriptsOpenAtLatinAndSavingRepairsThem) {
    fake.store.values = {{"Names", "Klingon"}, {"Digits", "7"}};
    auto d = Open();
    // One warning for each damaged key, names before digits, and neither stops the other from
    // being read. Both lists fall back to Latin on their own.
    ASSERT_EQ(fake.messages.warnings.size(), 2);
    EXPECT_TRUE(fake.messages.warnings[0].contains("\"Names\""));
    EXPECT_TRUE(fake.messages.warnings[1].contains("\"7\""));
    EXPECT_EQ(d->cmbNames->currentIndex(), 0);
    EXPECT_EQ(d->lblExample->text(), "1 Bahá 157 BE");
    QTest::mouseClick(d->cmdSaveExit, Qt::LeftButton);
    EXPECT_EQ(fake.store.values.value("Names"), "Latin");
    EXPECT_EQ(fake.store.values.value("Digits"), "Latin");
}

TEST_F(Preferences, AnAmpersandShowsAsAnAmpersand) {
    auto d = Open();
    Type(d->txtPrefix, "R&D ");
    EXPECT_EQ(d->lblExample->text(), "R&D 1 Bahá 157 BE");
    // Drawn as typed: the label is as wide as the whole text, ampersand included.
    const QFontMetrics metrics(d->lblExample->font());
    // QLabel can take an ampersand as the mark of an access key and leave it undrawn, while text()
    // still returns it. Only the width tells the difference, so it must equal that of the text
    // measured with the ampersand.
    EXPECT_EQ(d->lblExample->sizeHint().width(),
              metrics.boundingRect(QRect(), Qt::TextSingleLine, d->lblExample->text()).width());
    // The second measurement treats the ampersand as a mark and comes out narrower. It proves that
    // the comparison above can tell the two ways of drawing apart in this font.
    EXPECT_GT(d->lblExample->sizeHint().width(),
              metrics.boundingRect(QRect(), Qt::TextSingleLine | Qt::TextShowMnemonic, d->lblExample->text()).width());
}

// The indicator's window, opened from the Notices… button with the choices
// as they stand; OK hands them back, Cancel forgets them.
NoticesDialog* OpenNotices(frmConfig& d) {
    // The click returns with the notices window open, so that window must not run an event loop of
    // its own. The failed wait is reported with EXPECT because ASSERT can be used only in a
    // function that returns nothing.
    QTest::mouseClick(d.cmdNotices, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return d.noticesDialog && d.noticesDialog->isVisible(); }));
    return d.noticesDialog;
}

// The button is found by its standard role, so the tests do not depend on its caption. Waiting for
// the window to hide makes sure the answer has been handed over before the caller goes on.
void Answer(NoticesDialog* n, QDialogButtonBox::StandardButton button) {
    n->buttons->button(button)->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !n->isVisible(); }));
}

TEST_F(Preferences, TheNoticesAreShownAsStoredAndSavedWithTheRest) {
    fake.store.values = {{"Notice", "1 hour"}, {"Fast Notices", "True"}};
    auto d = Open();
    NoticesDialog* n = OpenNotices(*d);
    // The stored "1 hour" selects a sentence, not the same words: the list shows what the user
    // will experience, and the store keeps the short form. In the same way Never is stored as Off.
    EXPECT_EQ(n->cmbLead->currentText(), "1 hour before, and as it begins");
    EXPECT_EQ(n->cmbLead->count(), 5);
    EXPECT_TRUE(n->chkFast->isChecked());
    EXPECT_FALSE(n->chkStartWithDesktop->isChecked());
    n->cmbLead->setCurrentIndex(0);  // Never
    n->chkFast->setChecked(false);
    n->chkStartWithDesktop->setChecked(true);
    Answer(n, QDialogButtonBox::Ok);
    // OK in the notices window only hands the choices to the preferences window. Neither the store
    // nor the autostart file may change until Save and Exit, or closing the preferences could no
    // longer discard them.
    EXPECT_EQ(fake.store.commits, 0);
    EXPECT_FALSE(QFile::exists(AutostartEntry())) << "applied on Save";
    QTest::mouseClick(d->cmdSaveExit, Qt::LeftButton);
    EXPECT_EQ(fake.store.values.value("Notice"), "Off");
    EXPECT_EQ(fake.store.values.value("Fast Notices"), "False");
    EXPECT_TRUE(QFile::exists(AutostartEntry()));
    EXPECT_FALSE(d->isVisible());
}

TEST_F(Preferences, CancelledNoticesAreForgotten) {
    auto d = Open();
    NoticesDialog* n = OpenNotices(*d);
    EXPECT_EQ(n->cmbLead->currentText(), "As it begins");
    n->cmbLead->setCurrentIndex(4);
    n->chkStartWithDesktop->setChecked(true);
    Answer(n, QDialogButtonBox::Cancel);
    // The window is opened a second time because forgotten choices would show here first: the last
    // entry and the tick from the cancelled round must both be gone.
    n = OpenNotices(*d);
    EXPECT_EQ(n->cmbLead->currentText(), "As it begins") << "reopened with the choices as they stand";
    EXPECT_FALSE(n->chkStartWithDesktop->isChecked());
    Answer(n, QDialogButtonBox::Cancel);
    QTest::mouseClick(d->cmdSaveExit, Qt::LeftButton);
    // Saving compares with the full set of defaults, which has no notice key, so neither the
    // cancelled choices nor the notice defaults may be written.
    EXPECT_EQ(fake.store.values, kDefaultsInStore) << "no notice key for a home that never chose";
    EXPECT_FALSE(QFile::exists(AutostartEntry()));
}

// Default returns the notices to their defaults and removes the entry: the
// state of a home where nothing was ever chosen.
TEST_F(Preferences, DefaultResetsTheNoticesAndRemovesTheAutostartEntry) {
    // The function returns an error text on failure and nothing on success. The entry has to exist
    // beforehand, or its absence after Default would prove nothing.
    ASSERT_EQ(SetStartsWithDesktop(true), std::nullopt);
    fake.store.values = {{"Notice", "1 Day"}, {"Fast Notices", "True"}};
    auto d = Open();
    QTest::mouseClick(d->cmdDefault, Qt::LeftButton);
    // The stored keys are overwritten with their defaults and not removed. A home without them
    // gets none, since DefaultResetsWritesAndStaysOpen finds only the nine other keys.
    EXPECT_EQ(fake.store.values.value("Notice"), "At Start");
    EXPECT_EQ(fake.store.values.value("Fast Notices"), "False");
    EXPECT_FALSE(QFile::exists(AutostartEntry()));
    NoticesDialog* n = OpenNotices(*d);
    EXPECT_EQ(n->cmbLead->currentText(), "As it begins");
    EXPECT_FALSE(n->chkFast->isChecked());
    EXPECT_FALSE(n->chkStartWithDesktop->isChecked());
    EXPECT_EQ(fake.messages.warnings, QStringList{});
}

TEST_F(Preferences, AnAutostartEntryThatCannotBeWrittenIsSaidAndTheWindowStaysOpen) {
    // A plain file with the folder's name makes it impossible to create the folder, whatever
    // rights the user running the tests has. Taking away write permission would not stop the root
    // user.
    QFile blocker(config.path() + "/autostart");  // a file where the folder should be
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    auto d = Open();
    NoticesDialog* n = OpenNotices(*d);
    n->chkStartWithDesktop->setChecked(true);
    Answer(n, QDialogButtonBox::Ok);
    QTest::mouseClick(d->cmdSaveExit, Qt::LeftButton);
    EXPECT_TRUE(d->isVisible());
    // The store itself can be written here, so the one warning is about the autostart entry. It
    // names the path in the way, and that failure alone must keep the window open.
    ASSERT_EQ(fake.messages.warnings.size(), 1);
    EXPECT_TRUE(fake.messages.warnings[0].contains(config.path() + "/autostart")) << fake.messages.warnings[0].toStdString();
    QMessageBox* box = d->findChild<QMessageBox*>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), fake.messages.warnings[0]);
    box->button(QMessageBox::Ok)->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return d->findChild<QMessageBox*>() == nullptr; }));
    // Once the folder can be made, the same choice is written.
    ASSERT_TRUE(QFile::remove(config.path() + "/autostart"));
    // No choice is made anew before this second Save: the tick from the notices window must have
    // outlived the failure, and the window closes now that everything is written.
    QTest::mouseClick(d->cmdSaveExit, Qt::LeftButton);
    EXPECT_TRUE(QFile::exists(AutostartEntry()));
    EXPECT_FALSE(d->isVisible());
}

TEST_F(Preferences, ADamagedNoticeOpensAtTheDefaultAndIsLeftAsStored) {
    fake.store.values = {{"Notice", "hourly"}};
    auto d = Open();
    ASSERT_EQ(fake.messages.warnings.size(), 1);
    EXPECT_TRUE(fake.messages.warnings[0].contains("\"hourly\"")) << fake.messages.warnings[0].toStdString();
    EXPECT_EQ(OpenNotices(*d)->cmbLead->currentText(), "As it begins");
    // The notices window shows the default, but opening it must not write that default over the
    // stored word. Nothing is saved in this test, so the store has to be exactly as it was.
    EXPECT_EQ(fake.store.values.value("Notice"), "hourly");
    EXPECT_EQ(fake.store.commits, 0);
}

TEST_F(Preferences, EveryControlSitsWhereTheDesignPutsIt) {
    auto d = Open();
    // The widget and its intended rectangle come in pairs from DesignPlaces, so moving a control
    // means changing that table as well as the window.
    for (const auto& r : DesignPlaces(*d)) EXPECT_EQ(r.widget->geometry(), r.geometry) << r.name;
    EXPECT_EQ(d->size(), QSize(397, 394));
    // Equal minimum and maximum sizes make the window fixed. The controls sit at set positions and
    // would not follow a resize.
    EXPECT_EQ(d->minimumSize(), d->maximumSize());
    // Radio buttons with the same parent exclude one another. The order and the form need
    // different parents, or choosing the long form would untick Gregorian first.
    EXPECT_EQ(d->optGreg1st->parentWidget(), d->frmDual);
    EXPECT_EQ(d->optGregLong->parentWidget(), d->Frame1);
    EXPECT_EQ(d->lblExample->parentWidget(), d->frmExample);
    EXPECT_EQ(d->Line1->frameShape(), QFrame::HLine);
    EXPECT_FALSE(d->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(d->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(d->windowIcon().isNull());
    EXPECT_EQ(d->cmdSaveExit->text(), "&Save and Exit");
    EXPECT_EQ(d->cmdDefault->text(), "&Default");
    EXPECT_EQ(d->lblWatchExample->palette().color(QPalette::WindowText), QColor(192, 0, 0));
    EXPECT_TRUE(d->lblWatchExample->wordWrap());
}

TEST_F(Preferences, EveryCaptionFitsItsControl) {
    auto d = Open();
    for (QLabel* label : {d->lblPrefix, d->lblBEdatePref, d->lblSuffix, d->lblNames, d->lblDigits})
        EXPECT_LE(label->sizeHint().width(), label->width()) << label->text().toStdString();
    // The list's type is spelled out because check boxes and radio buttons are different pointer
    // types, from which the compiler cannot deduce a common one.
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{
             d->chkDual, d->chkEquinox, d->chkSunset, d->optGreg1st, d->optBahai1st, d->optGregShort,
             d->optGregLong}) {
        const QStyle::PixelMetric indicator = qobject_cast<QRadioButton*>(button)
                                                  ? QStyle::PM_ExclusiveIndicatorWidth
                                                  : QStyle::PM_IndicatorWidth;
        // The width needed is the indicator, the gap after it and the caption in the button's own
        // font. The style supplies the first two, so the check follows whichever style the tests
        // run under.
        const int needed = button->style()->pixelMetric(indicator, nullptr, button) +
                           button->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, button) +
                           button->fontMetrics().horizontalAdvance(button->text());
        EXPECT_LE(needed, button->width()) << button->text().toStdString();
    }
    // The voice box and the hint wrap their captions within their height.
    const QFontMetrics metrics(d->font());
    // The caption is wrapped in the box's width less 20 pixels. The height of 1000 is only room to
    // measure in; the result is the height of the lines the text really takes.
    const QRect voice = metrics.boundingRect(QRect(0, 0, d->chkVoice->width() - 20, 1000), Qt::TextWordWrap,
                                             d->chkVoice->text());
    EXPECT_LE(voice.height(), d->chkVoice->height());
    EXPECT_LE(d->lblWatchExample->heightForWidth(d->lblWatchExample->width()), d->lblWatchExample->height());
}

TEST_F(Preferences, AccessKeysPressTheButtons) {
    auto d = Open();
    QApplication::setActiveWindow(d.get());
    // Access keys are shortcuts, and Qt delivers those only in the active window. Without this
    // wait the key press could come too early and do nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(d.get()));
    // A button pressed by its access key shows itself pressed before it clicks.
    QTest::keyClick(d.get(), Qt::Key_D, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return fake.store.commits == 1; }));
    EXPECT_EQ(fake.store.values, kDefaultsInStore);
    EXPECT_TRUE(d->isVisible());
    QTest::keyClick(d.get(), Qt::Key_S, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !d->isVisible(); }));
    // One commit for Default and one for Save: each key press must have clicked its button exactly
    // once.
    EXPECT_EQ(fake.store.commits, 2);
}

}  // namespace
}  // namespace orvadel

int main(int argc, char** argv) {
    // Qt picks its platform while QApplication is constructed, so this has to come first. It lets
    // the tests run on a machine without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // One application object serves all the tests and has to exist before the first widget is
    // made. It stays alive until the tests have run, since it belongs to main.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
