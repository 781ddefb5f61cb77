// The settings store against a real file in a private XDG_CONFIG_HOME.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "host/qt_settings_store.h"
#include "stamp/settings.h"

namespace orvadel {
namespace {

// QSettings decides where the file lives once per process, so every test of
// this binary shares one private folder and starts by emptying it.
class SettingsFile : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        home_ = new QTemporaryDir;
        qputenv("XDG_CONFIG_HOME", home_->path().toUtf8());
    }
    static void TearDownTestSuite() { delete home_; }
    void SetUp() override { QDir(Folder()).removeRecursively(); }

    static QString Folder() { return home_->path() + "/Orvadel"; }
    static QString Path() { return Folder() + "/Orvadel.conf"; }
    static void WriteFile(const QByteArray& contents) {
        QDir().mkpath(Folder());
        QFile file(Path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }
    static QByteArray FileContents() {
        QFile file(Path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static QTemporaryDir* home_;
};
QTemporaryDir* SettingsFile::home_ = nullptr;

TEST_F(SettingsFile, LivesInTheUsersConfigFolder) {
    QtSettingsStore store;
    EXPECT_EQ(store.Location(), Path());
}

TEST_F(SettingsFile, AwkwardTextsSurviveARoundTrip) {
    const QString texts[] = {
        "a, b",      "  leading and trailing  ", "say \"hi\"", "back\\slash", "@at the start",
        "Bahá 'Alá", "semi;colon", "#hash",       "x=y",        "tab\there",     "",
    };
    for (const QString& text : texts) {
        Settings settings;
        settings.prefix = text;
        settings.suffix = text + text;
        settings.pattern = text;
        {
            QtSettingsStore store;
            ASSERT_EQ(SaveSettings(store, settings), std::nullopt);
        }
        QtSettingsStore store;
        Settings loaded;
        EXPECT_TRUE(LoadSettings(store, loaded).isEmpty());
        EXPECT_EQ(loaded, settings) << text.toStdString();
    }
}

TEST_F(SettingsFile, TheCalendarIsWrittenByNameAndReadBack) {
    Settings settings;
    {
        QtSettingsStore store;
        ASSERT_EQ(SaveSettings(store, settings), std::nullopt);
    }
    EXPECT_TRUE(FileContents().contains("Calendar=Fixed\n"));
    settings.calendar = BadiCalendar::Equinox;
    {
        QtSettingsStore store;
        ASSERT_EQ(SaveSettings(store, settings), std::nullopt);
    }
    EXPECT_TRUE(FileContents().contains("Calendar=Equinox\n"));
    QtSettingsStore store;
    Settings loaded;
    EXPECT_TRUE(LoadSettings(store, loaded).isEmpty());
    EXPECT_EQ(loaded.calendar, BadiCalendar::Equinox);
}

TEST_F(SettingsFile, FlagsAreWrittenAsTrueAndFalse) {
    Settings settings;
    settings.dualDates = true;
    settings.voice = false;
    QtSettingsStore store;
    ASSERT_EQ(SaveSettings(store, settings), std::nullopt);
    const QByteArray contents = FileContents();
    EXPECT_TRUE(contents.contains("[Preferences]"));
    EXPECT_TRUE(contents.contains("Dual%20Dates=True\n"));
    EXPECT_TRUE(contents.contains("Voice=False\n"));
    EXPECT_TRUE(contents.contains("Gregorian%20First=True\n"));
}

TEST_F(SettingsFile, HandEditedValuesAreReadAsMeant) {
    WriteFile("[Preferences]\nPrefix=Today, at last: \nSuffix=\"quoted, text\"\n"
              "Voice=false\nDual%20Dates=-1\nGregorian%20Short=0\nGregorian%20First=FALSE\n");
    QtSettingsStore store;
    Settings settings;
    EXPECT_TRUE(LoadSettings(store, settings).isEmpty());
    EXPECT_EQ(settings.prefix, "Today, at last:");  // an unquoted comma must not empty the text
    EXPECT_EQ(settings.suffix, "quoted, text");
    EXPECT_FALSE(settings.voice);
    EXPECT_TRUE(settings.dualDates);
    EXPECT_FALSE(settings.gregorianShort);
    EXPECT_FALSE(settings.gregorianFirst);
}

TEST_F(SettingsFile, AMalformedFlagIsReportedWithKeyTextAndFile) {
    WriteFile("[Preferences]\nVoice=yes\nDual%20Dates=7\n");
    QtSettingsStore store;
    Settings settings;
    const QStringList warnings = LoadSettings(store, settings);
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_EQ(warnings[0], QStringLiteral("setting \"Voice\" in %1 is \"yes\", which is neither True, "
                                          "False nor a number; using True")
                               .arg(Path()));
    EXPECT_TRUE(settings.voice);
    EXPECT_TRUE(settings.dualDates);
}

TEST_F(SettingsFile, AFolderWhereTheFileShouldBeIsReported) {
    QDir().mkpath(Path());
    QtSettingsStore store;
    Settings settings;
    EXPECT_EQ(LoadSettings(store, settings),
              QStringList(QStringLiteral("cannot read the settings in %1: a folder stands where the file "
                                         "should be; using the defaults").arg(Path())));
    EXPECT_EQ(settings, Settings{});
    const auto problem = SaveSettings(store, Settings{});
    ASSERT_TRUE(problem.has_value());
    EXPECT_EQ(*problem, "a folder stands where the file should be");
}

}  // namespace
}  // namespace orvadel
