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
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "dialog/frm_config.h"
#include "dialog/preset_patterns.h"
#include "tests/doubles/fake_host.h"

namespace orvadel {
namespace {

using testing::FakeHost;

const CivilDate kNawRuz157 = CivilDate::FromYmd(2000, 3, 21);

const QMap<QString, QString> kDefaultsInStore{
    {"BE Date Format", "d mmma y BE"}, {"Prefix", ""},           {"Suffix", ""},
    {"Dual Dates", "False"},           {"Gregorian First", "True"}, {"Gregorian Short", "True"},
    {"Voice", "True"},                 {"Calendar", "Fixed"}};

class Preferences : public ::testing::Test {
protected:
    FakeHost fake{kNawRuz157};
    Settings settings;

    std::unique_ptr<frmConfig> Open() {
        auto dialog = std::make_unique<frmConfig>(fake.host, settings);
        dialog->show();
        return dialog;
    }
    static void Type(QWidget* box, const QString& text) {
        // One key event per character: QTest::keyClicks cannot send non-ASCII letters.
        for (const QChar c : text) QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, c, Qt::NoModifier);
    }
};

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
    for (QRadioButton* option : {d->optGreg1st, d->optBahai1st, d->optGregShort, d->optGregLong})
        EXPECT_FALSE(option->isEnabled());
    EXPECT_TRUE(d->optGreg1st->isChecked());
    EXPECT_TRUE(d->optGregShort->isChecked());
    EXPECT_FALSE(d->chkVoice->isChecked());
    EXPECT_EQ(d->lblExample->text(), "1 Bahá 157 BE");
    EXPECT_EQ(d->txtPrefix->maxLength(), 90);
    EXPECT_EQ(d->txtSuffix->maxLength(), 90);
    EXPECT_TRUE(fake.messages.warnings.isEmpty());
    EXPECT_EQ(fake.store.commits, 0);
}

TEST_F(Preferences, TheListHoldsThePresetsInOrder) {
    auto d = Open();
    for (int i = 0; i < 12; ++i) {
        d->cmbPrefs->setCurrentIndex(i);
        EXPECT_EQ(d->cmbPrefs->itemText(i).toStdString(), PresetPatterns[i].listText);
        EXPECT_EQ(settings.pattern.toStdString(), PresetPatterns[i].pattern);
    }
    d->cmbPrefs->setCurrentIndex(9);
    EXPECT_EQ(d->lblExample->text(), "Grace 1, Splendor 157 BE");
}

TEST_F(Preferences, StoredSettingsAreShown) {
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
    EXPECT_EQ(d->lblExample->text(), "On Fidál, 1 157 BE, long 2000-3-21!");
}

TEST_F(Preferences, APatternDifferingOnlyInCaseSelectsTheFirstEntryAndIsSavedAsIt) {
    fake.store.values = {{"BE Date Format", "D MMMA Y BE"}};
    auto d = Open();
    EXPECT_EQ(d->cmbPrefs->currentIndex(), 0);
    EXPECT_EQ(settings.pattern, "d mmma y BE");
    QTest::mouseClick(d->cmdSaveExit, Qt::LeftButton);
    EXPECT_EQ(fake.store.values.value("BE Date Format"), "d mmma y BE");
}

TEST_F(Preferences, EveryKeystrokeUpdatesTheExampleButTheVoiceBoxDoesNot) {
    auto d = Open();
    Type(d->txtPrefix, "Á:");
    EXPECT_EQ(d->lblExample->text(), "Á:1 Bahá 157 BE");
    Type(d->txtSuffix, "é");
    EXPECT_EQ(d->lblExample->text(), "Á:1 Bahá 157 BEé");
    QTest::keyClick(d->txtSuffix, Qt::Key_Backspace);
    EXPECT_EQ(d->lblExample->text(), "Á:1 Bahá 157 BE");
    EXPECT_EQ(settings.prefix, "Á:");

    d->lblExample->setText("untouched");
    QTest::mouseClick(d->chkVoice, Qt::LeftButton);
    EXPECT_TRUE(d->chkVoice->isChecked());
    EXPECT_FALSE(settings.voice);
    EXPECT_EQ(d->lblExample->text(), "untouched");
}

TEST_F(Preferences, DualDatesFollowTheOrderAndFormChosen) {
    auto d = Open();
    Type(d->txtPrefix, "<");
    struct { QRadioButton* order; QRadioButton* form; const char* example; } rows[] = {
        {d->optGreg1st, d->optGregShort, "<short 2000-3-21, 1 Bahá 157 BE"},
        {d->optBahai1st, d->optGregShort, "<1 Bahá 157 BE, short 2000-3-21"},
        {d->optBahai1st, d->optGregLong, "<1 Bahá 157 BE, long 2000-3-21"},
        {d->optGreg1st, d->optGregLong, "<long 2000-3-21, 1 Bahá 157 BE"},
    };
    QTest::mouseClick(d->chkDual, Qt::LeftButton);
    for (const auto& r : rows) {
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
    EXPECT_EQ(fake.store.values.value("Dual Dates"), "False");
    EXPECT_EQ(fake.store.values.value("Gregorian First"), "True");
    EXPECT_EQ(fake.store.values.value("Gregorian Short"), "False");
}

TEST_F(Preferences, SaveAndExitWritesEveryKeyAndCloses) {
    auto d = Open();
    d->cmbPrefs->setCurrentIndex(3);
    Type(d->txtPrefix, "On ");
    Type(d->txtSuffix, ".");
    QTest::mouseClick(d->chkDual, Qt::LeftButton);
    d->optBahai1st->click();
    QTest::mouseClick(d->chkVoice, Qt::LeftButton);
    QTest::mouseClick(d->cmdSaveExit, Qt::LeftButton);
    const QMap<QString, QString> expected{
        {"BE Date Format", "dd/mm/y BE"}, {"Prefix", "On "},            {"Suffix", "."},
        {"Dual Dates", "True"},           {"Gregorian First", "False"}, {"Gregorian Short", "True"},
        {"Voice", "False"},               {"Calendar", "Fixed"}};
    EXPECT_EQ(fake.store.values, expected);
    EXPECT_FALSE(d->isVisible());
}

TEST_F(Preferences, DefaultResetsWritesAndStaysOpen) {
    fake.store.values = {{"BE Date Format", "dddd mmmm y BE"}, {"Prefix", "x"},
                         {"Dual Dates", "True"},              {"Gregorian First", "False"},
                         {"Voice", "False"}};
    auto d = Open();
    QTest::mouseClick(d->cmdDefault, Qt::LeftButton);
    EXPECT_EQ(fake.store.values, kDefaultsInStore);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->cmbPrefs->currentIndex(), 0);
    EXPECT_EQ(d->txtPrefix->text(), "");
    EXPECT_FALSE(d->chkDual->isChecked());
    EXPECT_FALSE(d->chkVoice->isChecked());
    EXPECT_TRUE(d->optGreg1st->isChecked());
    EXPECT_EQ(d->lblExample->text(), "1 Bahá 157 BE");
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
    EXPECT_EQ(fake.store.commits, 0);
    EXPECT_TRUE(fake.store.pending.isEmpty());
    EXPECT_EQ(fake.store.values, (QMap<QString, QString>{{"Prefix", "kept"}}));
}

TEST_F(Preferences, AStoreThatCannotBeWrittenKeepsTheDialogOpenAndTheChoices) {
    auto d = Open();
    Type(d->txtPrefix, "mine");
    d->cmbPrefs->setCurrentIndex(4);
    fake.store.failure = "a folder stands where the file should be";
    QTest::mouseClick(d->cmdSaveExit, Qt::LeftButton);
    EXPECT_TRUE(d->isVisible());
    ASSERT_EQ(fake.messages.shown.size(), 1);
    EXPECT_TRUE(fake.messages.shown[0].contains(fake.store.Location()));
    EXPECT_TRUE(fake.messages.shown[0].contains("a folder stands where the file should be"));
    EXPECT_EQ(d->txtPrefix->text(), "mine");
    EXPECT_EQ(settings.prefix, "mine");
    EXPECT_EQ(settings.pattern, "d mmmm y BE");

    QTest::mouseClick(d->cmdDefault, Qt::LeftButton);
    EXPECT_EQ(fake.messages.shown.size(), 2);

    fake.store.failure.reset();
    Type(d->txtPrefix, "again");
    QTest::mouseClick(d->cmdSaveExit, Qt::LeftButton);
    EXPECT_EQ(fake.store.values.value("Prefix"), "again");
    EXPECT_FALSE(d->isVisible());
}

TEST_F(Preferences, AMalformedStoredFlagOpensWithItsDefaultAndSavingRepairsIt) {
    fake.store.values = {{"Gregorian Short", "maybe"}, {"Dual Dates", "True"}};
    auto d = Open();
    ASSERT_EQ(fake.messages.warnings.size(), 1);
    EXPECT_TRUE(fake.messages.warnings[0].contains("\"Gregorian Short\""));
    EXPECT_TRUE(d->optGregShort->isChecked());
    QTest::mouseClick(d->cmdSaveExit, Qt::LeftButton);
    EXPECT_EQ(fake.store.values.value("Gregorian Short"), "True");
}

// On 20 March 2024 the calendars differ: Naw-Rúz 181 by the equinox, the last
// day of 180 BE in the fixed calendar.
TEST_F(Preferences, TheEquinoxBoxChoosesTheCalendarAtOnceAndIsSavedAndReset) {
    fake.clock.today = CivilDate::FromYmd(2024, 3, 20);
    auto d = Open();
    EXPECT_FALSE(d->chkEquinox->isChecked());
    EXPECT_FALSE(d->chkEquinox->toolTip().isEmpty());
    EXPECT_EQ(d->lblExample->text(), "19 'Alá 180 BE");
    QTest::mouseClick(d->chkEquinox, Qt::LeftButton);
    EXPECT_EQ(d->lblExample->text(), "1 Bahá 181 BE");
    EXPECT_EQ(settings.calendar, BadiCalendar::Equinox);
    QTest::mouseClick(d->cmdSaveExit, Qt::LeftButton);
    EXPECT_EQ(fake.store.values.value("Calendar"), "Equinox");

    auto reopened = Open();
    EXPECT_TRUE(reopened->chkEquinox->isChecked());
    EXPECT_EQ(reopened->lblExample->text(), "1 Bahá 181 BE");
    QTest::mouseClick(reopened->cmdDefault, Qt::LeftButton);
    EXPECT_FALSE(reopened->chkEquinox->isChecked());
    EXPECT_EQ(fake.store.values.value("Calendar"), "Fixed");
    EXPECT_EQ(reopened->lblExample->text(), "19 'Alá 180 BE");
}

TEST_F(Preferences, ADamagedCalendarOpensUntickedAndSavingRepairsIt) {
    fake.store.values = {{"Calendar", "Sunset"}};
    auto d = Open();
    ASSERT_EQ(fake.messages.warnings.size(), 1);
    EXPECT_TRUE(fake.messages.warnings[0].contains("\"Calendar\""));
    EXPECT_TRUE(fake.messages.warnings[0].contains("\"Sunset\""));
    EXPECT_FALSE(d->chkEquinox->isChecked());
    QTest::mouseClick(d->cmdSaveExit, Qt::LeftButton);
    EXPECT_EQ(fake.store.values.value("Calendar"), "Fixed");
}

TEST_F(Preferences, AnAmpersandShowsAsAnAmpersand) {
    auto d = Open();
    Type(d->txtPrefix, "R&D ");
    EXPECT_EQ(d->lblExample->text(), "R&D 1 Bahá 157 BE");
    // Drawn as typed: the label is as wide as the whole text, ampersand included.
    const QFontMetrics metrics(d->lblExample->font());
    EXPECT_EQ(d->lblExample->sizeHint().width(),
              metrics.boundingRect(QRect(), Qt::TextSingleLine, d->lblExample->text()).width());
    EXPECT_GT(d->lblExample->sizeHint().width(),
              metrics.boundingRect(QRect(), Qt::TextSingleLine | Qt::TextShowMnemonic, d->lblExample->text()).width());
}

TEST_F(Preferences, EveryControlSitsWhereTheDesignPutsIt) {
    auto d = Open();
    struct { QWidget* widget; QRect geometry; } rows[] = {
        {d->frmExample, {14, 9, 370, 51}},      {d->lblExample, {9, 16, 354, 29}},
        {d->lblWatchExample, {5, 74, 89, 73}},  {d->lblPrefix, {106, 73, 81, 19}},
        {d->txtPrefix, {106, 90, 276, 19}},     {d->lblBEdatePref, {105, 119, 181, 16}},
        {d->cmbPrefs, {105, 136, 279, 21}},     {d->lblSuffix, {105, 165, 81, 16}},
        {d->txtSuffix, {105, 181, 277, 21}},    {d->chkVoice, {7, 179, 74, 29}},
        {d->Line1, {-25, 216, 467, 2}},         {d->chkDual, {8, 229, 161, 17}},
        {d->frmDual, {16, 252, 147, 80}},       {d->optGreg1st, {25, 26, 97, 17}},
        {d->optBahai1st, {25, 47, 81, 17}},     {d->Frame1, {209, 253, 168, 81}},
        {d->optGregShort, {17, 25, 129, 17}},   {d->optGregLong, {17, 47, 145, 17}},
        {d->cmdDefault, {17, 344, 101, 28}},    {d->cmdSaveExit, {276, 344, 101, 28}},
        {d->chkEquinox, {209, 229, 168, 17}},
    };
    for (const auto& r : rows) EXPECT_EQ(r.widget->geometry(), r.geometry) << r.widget->metaObject()->className();
    EXPECT_EQ(d->size(), QSize(397, 394));
    EXPECT_EQ(d->minimumSize(), d->maximumSize());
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
    for (QLabel* label : {d->lblPrefix, d->lblBEdatePref, d->lblSuffix})
        EXPECT_LE(label->sizeHint().width(), label->width()) << label->text().toStdString();
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{
             d->chkDual, d->chkEquinox, d->optGreg1st, d->optBahai1st, d->optGregShort, d->optGregLong}) {
        const QStyle::PixelMetric indicator = qobject_cast<QRadioButton*>(button)
                                                  ? QStyle::PM_ExclusiveIndicatorWidth
                                                  : QStyle::PM_IndicatorWidth;
        const int needed = button->style()->pixelMetric(indicator, nullptr, button) +
                           button->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, button) +
                           button->fontMetrics().horizontalAdvance(button->text());
        EXPECT_LE(needed, button->width()) << button->text().toStdString();
    }
    // The voice box and the hint wrap their captions within their height.
    const QFontMetrics metrics(d->font());
    const QRect voice = metrics.boundingRect(QRect(0, 0, d->chkVoice->width() - 20, 1000), Qt::TextWordWrap,
                                             d->chkVoice->text());
    EXPECT_LE(voice.height(), d->chkVoice->height());
    EXPECT_LE(d->lblWatchExample->heightForWidth(d->lblWatchExample->width()), d->lblWatchExample->height());
}

TEST_F(Preferences, AccessKeysPressTheButtons) {
    auto d = Open();
    QApplication::setActiveWindow(d.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(d.get()));
    // A button pressed by its access key shows itself pressed before it clicks.
    QTest::keyClick(d.get(), Qt::Key_D, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return fake.store.commits == 1; }));
    EXPECT_EQ(fake.store.values, kDefaultsInStore);
    EXPECT_TRUE(d->isVisible());
    QTest::keyClick(d.get(), Qt::Key_S, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !d->isVisible(); }));
    EXPECT_EQ(fake.store.commits, 2);
}

}  // namespace
}  // namespace orvadel

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
