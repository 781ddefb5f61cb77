// SPDX-License-Identifier: GPL-3.0-or-later
// The settings store against a real file in a private XDG_CONFIG_HOME.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <pwd.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <thread>

#include "system/bounded_read.h"
#include "system/qt_settings_store.h"
#include "compose/run_place.h"
#include "compose/settings.h"
#include "compose/sunset_start.h"
#include "system/tzdata_places.h"
#include "tests/doubles/fake_host.h"

namespace orvadel {
namespace {

// Every test of this binary shares one private folder and starts by emptying it.
class SettingsFile : public ::testing::Test {
protected:
    // The folder is made once, before the first test, and XDG_CONFIG_HOME has to point at it
    // before a default-constructed QtSettingsStore looks for its file; otherwise the tests would
    // read and overwrite the settings of the user who runs them.
    static void SetUpTestSuite() {
        home_ = new QTemporaryDir;
        qputenv("XDG_CONFIG_HOME", home_->path().toUtf8());
    }
    // Deleting the QTemporaryDir also removes the folder from disk, with whatever the last test
    // left in it.
    static void TearDownTestSuite() { delete home_; }
    // A test may leave a file where the folder goes.
    void SetUp() override {
        // Two steps, because the name may be held by a folder or by a plain file:
        // removeRecursively does nothing where no folder stands, and QFile::remove then takes away
        // a file. When neither exists both calls do nothing that matters, so their results are
        // ignored.
        QDir(Folder()).removeRecursively();
        QFile::remove(Folder());
    }

    static QString Folder() { return home_->path() + "/Orvadel"; }
    static QString Path() { return Folder() + "/Orvadel.conf"; }
    // Makes the folder if needed and replaces the whole file. The QFile is closed on return, so a
    // store opened afterwards sees all the bytes. A failed ASSERT in here ends this helper only;
    // the calling test goes on.
    static void WriteFile(const QByteArray& contents) {
        QDir().mkpath(Folder());
        QFile file(Path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }
    // A file that cannot be opened reads as empty, just like an empty one. Checks that some text
    // is absent therefore mean something only after a save that is known to have succeeded.
    static QByteArray FileContents() {
        QFile file(Path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Owned by the suite: valid from SetUpTestSuite to TearDownTestSuite, so Folder() and Path()
    // may be called only between the two.
    static QTemporaryDir* home_;
};
QTemporaryDir* SettingsFile::home_ = nullptr;

TEST_F(SettingsFile, LivesInTheUsersConfigFolder) {
    // SetUp has left no file and no folder, so the location must come from the environment alone.
    QtSettingsStore store;
    EXPECT_EQ(store.Location(), Path());
}

// --set-place and the window write the place's four keys alone: every other
// key, and its text, stays as the user left it; the place reads back exactly.
TEST_F(SettingsFile, StoringThePlaceRewritesNothingElse) {
    // The texts differ on purpose from what a full save writes: SaveSettings spells a false flag
    // "False", so "Voice=false" would change if more than the place were rewritten. The old
    // latitude and longitude are there to be replaced.
    WriteFile("[Preferences]\nBE%20Date%20Format=ddde d mmme\nVoice=false\nDay%20Starts%20At%20Sunset=1\n"
              "Latitude=52,52\nLongitude=13.40\n");
    {
        // The inner scope destroys the writing store before the next one is opened, so the values
        // read below come from the file and not from the memory of the store that wrote them.
        QtSettingsStore store;
        WriteChosenPlace(store, QString::fromUtf8("Mumbai, Maharashtra, India"), 19.0728, 72.8826,
                         QStringLiteral("Asia/Kolkata"));
        ASSERT_EQ(store.Commit(), std::nullopt);
    }
    QtSettingsStore store;
    EXPECT_EQ(store.Read(keys::Pattern), QStringLiteral("ddde d mmme"));
    EXPECT_EQ(store.Read(keys::Voice), QStringLiteral("false"));
    EXPECT_EQ(store.Read(keys::DayStartsAtSunset), QStringLiteral("1"));
    EXPECT_EQ(store.Read(keys::Latitude), QStringLiteral("19.0728"));
    EXPECT_EQ(store.Read(keys::TimeZone), QStringLiteral("Asia/Kolkata"));
    // A fixed date keeps the result of PlaceOfSettings from depending on the day the test runs.
    testing::FixedClock clock(CivilDate::FromYmd(2026, 12, 13));
    const SettingsPlace read = PlaceOfSettings(store, clock, TzdataFolder());
    EXPECT_TRUE(read.damaged.isEmpty());
    ASSERT_TRUE(read.place.has_value());
    EXPECT_EQ(*read.place, (Place{QString::fromUtf8("Mumbai, Maharashtra, India"), astro::Place{19.0728, 72.8826},
                                  QStringLiteral("Asia/Kolkata"), PlaceSource::Chosen}));
}

TEST_F(SettingsFile, AwkwardTextsSurviveARoundTrip) {
    // Each text holds something the INI format treats specially: a comma separates list items, a
    // semicolon or hash can begin a comment, an equals sign ends the key, outer blanks are
    // trimmed, a backslash escapes and a leading @ marks a typed value. The last one is plain text
    // that merely looks like a serialized value, so it must be written in a form the loader does
    // not refuse.
    const QString texts[] = {
        "a, b",      "  leading and trailing  ", "say \"hi\"", "back\\slash", "@at the start",
        "Bahá 'Alá", "semi;colon", "#hash",       "x=y",        "tab\there",     "",
        "@Variant(\\0)",
    };
    // The file is not emptied between rounds, so every save also has to replace the texts of the
    // round before; the empty text, for one, must displace the one with the tab.
    for (const QString& text : texts) {
        Settings settings;
        settings.prefix = text;
        // Doubling puts the characters from the ends of the text in its middle too: "@at the
        // start" becomes "@at the start@at the start", with one @ leading and one inside.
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
    EXPECT_FALSE(FileContents().contains("Calendar")) << "the default calendar is not stored";
    settings.calendar = BadiCalendar::Fixed;
    {
        QtSettingsStore store;
        ASSERT_EQ(SaveSettings(store, settings), std::nullopt);
    }
    // The line end is part of the pattern, so that the whole value is compared and a longer name
    // beginning with "Fixed" would not match.
    EXPECT_TRUE(FileContents().contains("Calendar=Fixed\n"));
    {
        QtSettingsStore store;
        Settings loaded;
        EXPECT_TRUE(LoadSettings(store, loaded).isEmpty());
        EXPECT_EQ(loaded.calendar, BadiCalendar::Fixed);
    }
    // The file already holds Calendar=Fixed, so this save must replace a stored value rather than
    // add a first one.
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

TEST_F(SettingsFile, TheScriptsAreWrittenByNameAndReadBack) {
    Settings settings;
    // Two different scripts, so that swapping names and digits on the way out or back would show.
    settings.script = {Script::Persian, Script::Arabic};
    {
        QtSettingsStore store;
        ASSERT_EQ(SaveSettings(store, settings), std::nullopt);
    }
    EXPECT_TRUE(FileContents().contains("Names=Persian\n"));
    EXPECT_TRUE(FileContents().contains("Digits=Arabic\n"));
    QtSettingsStore store;
    Settings loaded;
    EXPECT_TRUE(LoadSettings(store, loaded).isEmpty());
    EXPECT_EQ(loaded.script, settings.script);
}

// Read by a stamp, damaged scripts are reported and left in the file as they are.
TEST_F(SettingsFile, DamagedScriptsAreReportedAndLeftAsTheyStand) {
    const QByteArray damaged("[Preferences]\nNames=Klingon\nDigits=7\nPrefix=kept\n");
    WriteFile(damaged);
    Settings settings;
    {
        QtSettingsStore store;
        // One warning for each damaged key, names before digits; both fall back to Latin
        // separately, and loading goes on.
        EXPECT_EQ(LoadSettings(store, settings),
                  QStringList({QStringLiteral("setting \"Names\" in %1 is \"Klingon\", which is neither Latin, "
                                              "Persian nor Arabic; using Latin").arg(Path()),
                               QStringLiteral("setting \"Digits\" in %1 is \"7\", which is neither Latin, "
                                              "Persian nor Arabic; using Latin").arg(Path())}));
    }
    EXPECT_EQ(settings.script, ScriptChoice{});
    // A sound key that follows damaged ones is still taken.
    EXPECT_EQ(settings.prefix, "kept");
    // Compared byte for byte: loading must not write the fallback values back over what the user
    // typed.
    EXPECT_EQ(FileContents(), damaged);
}

TEST_F(SettingsFile, FlagsAreWrittenAsTrueAndFalse) {
    Settings settings;
    settings.dualDates = true;
    settings.voice = false;
    QtSettingsStore store;
    ASSERT_EQ(SaveSettings(store, settings), std::nullopt);
    // The store is still alive here, so SaveSettings must have put the file on disk before it
    // returned, not left that to the destructor.
    const QByteArray contents = FileContents();
    EXPECT_TRUE(contents.contains("[Preferences]"));
    EXPECT_TRUE(contents.contains("Dual%20Dates=True\n"));
    EXPECT_TRUE(contents.contains("Voice=False\n"));
    // This flag was not set above: its default is written out too, unlike the default calendar.
    EXPECT_TRUE(contents.contains("Gregorian%20First=True\n"));
}

TEST_F(SettingsFile, HandEditedValuesAreReadAsMeant) {
    // Flags may be words in any case or numbers: -1 counts as true because it is not 0, and FALSE
    // equals False. The blank after "at last:" is outside quotes and is dropped, while the quotes
    // around the suffix are removed and its comma kept.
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
    // Only "yes" is malformed. 7 is a number other than 0 and so means true without a warning,
    // which is why exactly one warning is expected.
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
    // mkpath is given the path of the file itself, so a folder named Orvadel.conf is made.
    QDir().mkpath(Path());
    QtSettingsStore store;
    Settings settings;
    EXPECT_EQ(LoadSettings(store, settings),
              QStringList(QStringLiteral("cannot read the settings in %1: a folder stands where the file "
                                         "should be; using the defaults").arg(Path())));
    EXPECT_EQ(settings, Settings{});
    // Save returns the bare reason, while Load puts the same reason into a sentence with the path
    // and the consequence. A change to the wording of the reason shows in both.
    const auto problem = SaveSettings(store, Settings{});
    ASSERT_TRUE(problem.has_value());
    EXPECT_EQ(*problem, "a folder stands where the file should be");
}

// A value in QSettings' serialized form names its own type and sizes; this
// one (found by the fuzzer) asks for a 4 GB array, so the file is refused
// before QSettings parses it.
TEST_F(SettingsFile, ASerializedValueIsRefusedUnparsed) {
    // The doubled backslashes put escape sequences into the file, not real zero bytes, so the
    // QByteArray is not cut short where it is built from a C string.
    WriteFile(QByteArray("[Preferences]\nBE%20Date%20Format=@Variant(\\0\\0\\0\\v\x0b\x0b\x0b\x0b\x0b\x0b)\n"
                         "Prefix=kept\n"));
    QtSettingsStore store;
    Settings settings;
    EXPECT_EQ(LoadSettings(store, settings),
              QStringList(QStringLiteral("cannot read the settings in %1: it holds a serialized Qt value "
                                         "(@Variant), which Orvadel never writes; using the defaults").arg(Path())));
    // Prefix=kept is not used either: this refusal covers the whole file, whereas a merely damaged
    // line costs only that line.
    EXPECT_EQ(settings, Settings{});
}

// "[Preferences" without its "]" is a FormatError to QSettings, yet the lines
// after it are read; its status then stays FormatError through every sync.
TEST_F(SettingsFile, ADamagedLineIsSkippedAndTheRestIsUsedAndSaved) {
    WriteFile("[Preferences\nPrefix=kept\nnot a setting\nVoice=False\n");
    // The same store serves the load and all three saves, since the error status that stays set
    // belongs to it; a new store for each save would not exercise that case.
    QtSettingsStore store;
    Settings settings;
    EXPECT_EQ(LoadSettings(store, settings),
              QStringList(QStringLiteral("cannot read all of the settings in %1: some lines are not valid; "
                                         "using the values that could be read").arg(Path())));
    EXPECT_EQ(settings.prefix, "kept");
    EXPECT_FALSE(settings.voice);

    // The first save replaces the broken header; the second and third show that the old status
    // does not turn later, successful saves into failures.
    for (const char* prefix : {"first save", "second save", "third save"}) {
        SCOPED_TRACE(prefix);
        settings.prefix = prefix;
        EXPECT_EQ(SaveSettings(store, settings), std::nullopt);
        const QByteArray contents = FileContents();
        EXPECT_TRUE(contents.contains("[Preferences]\n"));
        EXPECT_TRUE(contents.contains(QByteArray("Prefix=") + prefix + "\n"));
    }
    // Rewritten whole, the file is clean again.
    QtSettingsStore again;
    Settings reloaded;
    EXPECT_TRUE(LoadSettings(again, reloaded).isEmpty());
    EXPECT_EQ(reloaded.prefix, "third save");
}

// The sticky FormatError must not hide a write that did fail.
TEST_F(SettingsFile, AfterADamagedLineAFailedWriteIsStillAFailure) {
    WriteFile("[Preferences\nPrefix=kept\n");
    QtSettingsStore store;
    Settings settings;
    // Exactly one warning confirms that the store has met the damaged line, which is the state the
    // failed write below must be told apart from.
    ASSERT_EQ(LoadSettings(store, settings).size(), 1);
    // The folder is swapped for a plain file of the same name after loading, so there is no place
    // left where the settings file could be created.
    ASSERT_TRUE(QDir(Folder()).removeRecursively());
    QFile blocker(Folder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_EQ(SaveSettings(store, settings), QStringLiteral("%1 is a file, not a folder").arg(Folder()));
}

// Reports whether anything opened a FIFO for reading while it was watched; a
// reader stuck on it is let go at once, so a fault fails the test, not hangs it.
class FifoWatch {
public:
    // The thread starts inside the initializer list and uses path_, stop_ and opened_ at once.
    // That works because members are initialized in the order of their declaration, with watcher_
    // last.
    explicit FifoWatch(const QString& path)
        : path_(QFile::encodeName(path)), watcher_([this] {
              while (!stop_) {
                  // Opening a FIFO for writing with O_NONBLOCK fails at once while nobody has it
                  // open for reading, so success is the sign of a reader. The same open releases a
                  // reader blocked in its own open, and the close then gives it the end of the
                  // file.
                  const int fd = open(path_.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                  if (fd >= 0) {  // only possible while a reader has it open
                      opened_ = true;
                      close(fd);
                  }
                  std::this_thread::sleep_for(std::chrono::milliseconds(5));
              }
          }) {}
    ~FifoWatch() { Stop(); }
    // May be called more than once: the test calls it for the answer and the destructor calls it
    // again, when joinable() is false. The answer is read after the join, so it is final.
    bool Stop() {
        stop_ = true;
        if (watcher_.joinable()) watcher_.join();
        return opened_;
    }

private:
    QByteArray path_;
    std::atomic<bool> stop_{false}, opened_{false};
    // Must stay the last member, so that the others exist before the thread runs.
    std::thread watcher_;
};

TEST_F(SettingsFile, AFifoIsNeitherReadNorWritten) {
    QDir().mkpath(Folder());
    ASSERT_EQ(mkfifo(QFile::encodeName(Path()).constData(), 0600), 0);
    // Watching begins before the store is constructed, so an open made by its constructor counts
    // as well.
    FifoWatch watch(Path());
    QtSettingsStore store;
    Settings settings;
    // A value that is not the default, to show that a failed load resets the settings instead of
    // leaving what was there.
    settings.prefix = "left over";
    EXPECT_EQ(LoadSettings(store, settings),
              QStringList(QStringLiteral("cannot read the settings in %1: it is a FIFO, not a regular file; "
                                         "using the defaults").arg(Path())));
    EXPECT_EQ(settings, Settings{});
    EXPECT_EQ(SaveSettings(store, settings), QStringLiteral("it is a FIFO, not a regular file"));
    EXPECT_FALSE(watch.Stop()) << "the FIFO was opened";
    struct stat info {};
    ASSERT_EQ(stat(QFile::encodeName(Path()).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode)) << "the FIFO was replaced";
}

TEST_F(SettingsFile, ADeviceIsNeitherReadNorWritten) {
    // The path is given outright here, bypassing the environment. Reading /dev/zero would not come
    // to an end, so the kind of file must be checked before its content.
    QtSettingsStore store(QStringLiteral("/dev/zero"));
    Settings settings;
    EXPECT_EQ(LoadSettings(store, settings),
              QStringList("cannot read the settings in /dev/zero: it is a device, not a regular file; "
                          "using the defaults"));
    EXPECT_EQ(SaveSettings(store, settings), QStringLiteral("it is a device, not a regular file"));
}

// A file far larger than settings take is refused before anything reads it
// whole, and Save leaves it as it is.
TEST_F(SettingsFile, AFileLargerThan4MiBIsRefusedAndKept) {
    const qint64 mebibyte = 1024 * 1024;
    struct Row {
        const char* name;
        qint64 size;
        bool sparse;  // a hole: its size costs no disk, reading it would cost memory
    };
    // The first row is one byte over the bound, 4194305 bytes. The second is 4294967296 bytes,
    // which is 0 if cut to 32 bits, so the size must be compared in a wider type.
    const Row rows[] = {
        {"one byte of blank lines past 4 MiB", 4 * mebibyte + 1, false},
        {"a sparse file of 4 GiB", 4 * 1024 * mebibyte, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Called by hand because GoogleTest runs it once per test, not per row; it removes the
        // file of the row before.
        SetUp();
        WriteFile("[Preferences]\nPrefix=big\n");
        QFile file(Path());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite | QIODevice::Append));
        // ASSERT_TRUE expands to a complete if and else of its own, so the else below belongs to
        // row.sparse. For the first row the 25 bytes already written are followed by 4194280 line
        // ends, which Append puts after them.
        if (row.sparse) ASSERT_TRUE(file.resize(row.size));
        else file.write(QByteArray(row.size - file.size(), '\n'));
        file.close();
        // Guards the test itself: without the intended size the refusal below would prove nothing.
        ASSERT_EQ(QFileInfo(Path()).size(), row.size);

        QtSettingsStore store;
        Settings settings;
        EXPECT_EQ(LoadSettings(store, settings),
                  QStringList(QStringLiteral("cannot read the settings in %1: it is larger than 4 MiB, far more "
                                             "than settings take; using the defaults").arg(Path())));
        EXPECT_EQ(settings, Settings{});
        settings.prefix = "new";
        EXPECT_EQ(SaveSettings(store, settings), QStringLiteral("it is larger than 4 MiB, far more than settings take"));
        EXPECT_EQ(QFileInfo(Path()).size(), row.size) << "the file was replaced";
    }
}

// The bound itself: a file of exactly 4 MiB is still read.
TEST_F(SettingsFile, AFileOfExactly4MiBIsRead) {
    QByteArray contents("[Preferences]\nPrefix=kept\n");
    // The text is 26 bytes long, so 4194278 line ends bring it to exactly 4194304 bytes.
    contents.append(QByteArray(4 * 1024 * 1024 - contents.size(), '\n'));
    WriteFile(contents);
    QtSettingsStore store;
    Settings settings;
    EXPECT_TRUE(LoadSettings(store, settings).isEmpty());
    EXPECT_EQ(settings.prefix, "kept");
}

// A symbolic link is followed to what it names: a FIFO behind one is refused
// as a FIFO in its place is, without being opened.
TEST_F(SettingsFile, AFifoBehindASymbolicLinkIsNeitherReadNorWritten) {
    QDir().mkpath(Folder());
    const QString fifo = Folder() + "/elsewhere";
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // A relative target is resolved from the folder that holds the link, so it names the FIFO made
    // just above.
    ASSERT_EQ(symlink("elsewhere", QFile::encodeName(Path()).constData()), 0);
    FifoWatch watch(fifo);
    QtSettingsStore store;
    Settings settings;
    EXPECT_EQ(LoadSettings(store, settings),
              QStringList(QStringLiteral("cannot read the settings in %1: it is a FIFO, not a regular file; "
                                         "using the defaults").arg(Path())));
    EXPECT_EQ(SaveSettings(store, settings), QStringLiteral("it is a FIFO, not a regular file"));
    EXPECT_FALSE(watch.Stop()) << "the FIFO was opened";
    EXPECT_TRUE(QFileInfo(Path()).isSymLink()) << "the link was replaced";
}

// Files that stat() calls regular yet that deliver only when they have
// something (/proc/kmsg) behave, once opened without blocking, as a pipe
// does: a pipe stands in for them here.
TEST(ReadWithoutWaiting, EndsAtTheEndAtTheLimitOrWhenMoreWouldWait) {
    struct Row {
        const char* name;
        QByteArray written;
        bool writerStaysOpen;
        qsizetype limit;
        BoundedRead::Outcome outcome;
        QByteArray bytes;
    };
    // An amount equal to the limit is still whole: with limit 5, "12345" is Whole, while "123456"
    // is TooLarge and returns just its first 5 bytes. Telling them apart takes a look past the
    // limit. WouldWait keeps the bytes that had arrived.
    const Row rows[] = {
        {"all of it, then the end", "[Preferences]\n", false, 100, BoundedRead::Outcome::Whole, "[Preferences]\n"},
        {"nothing at all, then the end", "", false, 100, BoundedRead::Outcome::Whole, ""},
        {"exactly the limit", "12345", false, 5, BoundedRead::Outcome::Whole, "12345"},
        {"one byte past the limit", "123456", false, 5, BoundedRead::Outcome::TooLarge, "12345"},
        {"nothing yet and no end", "", true, 100, BoundedRead::Outcome::WouldWait, ""},
        {"some, then no end", "abc", true, 100, BoundedRead::Outcome::WouldWait, "abc"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        int fds[2];
        // With O_NONBLOCK, reading an empty pipe fails at once while a writer is open and reports
        // the end once the writer has closed; the rows rest on this difference.
        ASSERT_EQ(pipe2(fds, O_NONBLOCK | O_CLOEXEC), 0);
        // The few bytes fit in the pipe's buffer, so one thread can write first and read
        // afterwards.
        ASSERT_EQ(write(fds[1], row.written.constData(), row.written.size()), row.written.size());
        if (!row.writerStaysOpen) close(fds[1]);
        const BoundedRead read = ReadWithoutWaiting(fds[0], row.limit);
        EXPECT_EQ(read.outcome, row.outcome);
        EXPECT_EQ(read.bytes, row.bytes);
        close(fds[0]);
        if (row.writerStaysOpen) close(fds[1]);
    }
}

// A symbolic link whose target's folder is missing: the write cannot happen,
// and the disk is not to blame.
TEST_F(SettingsFile, ALinkIntoAMissingFolderSaysTheFolderIsMissing) {
    QDir().mkpath(Folder());
    const QString target = home_->path() + "/gone/Orvadel.conf";
    ASSERT_EQ(symlink(QFile::encodeName(target).constData(), QFile::encodeName(Path()).constData()), 0);
    QtSettingsStore store;
    Settings settings;
    // A link that leads nowhere loads like a missing file, without a warning; only the save has
    // something to report.
    EXPECT_TRUE(LoadSettings(store, settings).isEmpty());
    settings.prefix = "new";
    EXPECT_EQ(SaveSettings(store, settings),
              QStringLiteral("the file is a symbolic link to %1, whose folder %2 does not exist")
                  .arg(target, home_->path() + "/gone"));
    EXPECT_FALSE(QFileInfo::exists(home_->path() + "/gone")) << "the folder was made after all";
}

// On a file system mounted read-only no permission is at fault. The mount is
// made in a child with a mount namespace of its own; without the privilege
// to make one, the test is skipped.
TEST_F(SettingsFile, AReadOnlyFileSystemIsNamedAsSuch) {
    WriteFile("[Preferences]\nPrefix=old\n");
    // The child's message comes back through this pipe, since a failed expectation in the child
    // would not reach the parent's results.
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    const pid_t child = fork();
    if (child == 0) {
        close(report[0]);
        const QByteArray folder = QFile::encodeName(Folder());
        // The order matters. Mounts are first made private so that none spreads back to the
        // parent's namespace; the folder is then bound to itself to become a mount point, and only
        // a remount can make that bind read-only.
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount(folder.constData(), folder.constData(), nullptr, MS_BIND, nullptr) != 0 ||
            mount(nullptr, folder.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
            _exit(77);
        QtSettingsStore store;
        Settings settings;
        LoadSettings(store, settings);
        settings.prefix = "new";
        // Success is reported as the text "saved", so an unexpected success shows up in the parent
        // as a readable mismatch.
        const QByteArray problem = SaveSettings(store, settings).value_or("saved").toUtf8();
        // _exit ends the child here; returning would let it carry on with GoogleTest's remaining
        // tests beside the parent. Status 0 means the whole message was sent, 1 that it was not,
        // and 77 above that the mount was refused.
        _exit(write(report[1], problem.constData(), problem.size()) == problem.size() ? 0 : 1);
    }
    // The parent must give up its own write end, or the read loop below would wait for an end that
    // does not come.
    close(report[1]);
    QByteArray said;
    char buffer[512];
    for (ssize_t got; (got = read(report[0], buffer, sizeof buffer)) > 0;) said.append(buffer, got);
    close(report[0]);
    int status = -1;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "no privilege to mount a read-only file system here";
    ASSERT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(QString::fromUtf8(said), QStringLiteral("the file system that holds %1 is read-only").arg(Folder()));
    // The parent does not see the child's mount, so it reads the file as it lies on disk.
    EXPECT_EQ(FileContents(), "[Preferences]\nPrefix=old\n");
}

// QSettings would wait until a live holder's lock file is 30 seconds old;
// Save gives up after a short wait and says why, and nothing is lost.
TEST_F(SettingsFile, ALockHeldByALiveProgramIsReportedAndTheFileKept) {
    WriteFile("[Preferences]\nPrefix=old\n");
    QLockFile other(Path() + ".lock");  // held under this process's own, live, id
    ASSERT_TRUE(other.tryLock(0));
    QtSettingsStore store;
    Settings settings;
    // Loading succeeds without a warning while the lock is held; only saving has to wait for it.
    EXPECT_TRUE(LoadSettings(store, settings).isEmpty());
    settings.prefix = "new";
    EXPECT_EQ(SaveSettings(store, settings),
              QStringLiteral("another program holds the settings: their lock file %1.lock was still taken "
                             "after 2 seconds").arg(Path()));
    EXPECT_EQ(FileContents(), "[Preferences]\nPrefix=old\n");
    other.unlock();
    // The same store and settings are used again: a save that gave up must leave the store able to
    // write the new value later.
    EXPECT_EQ(SaveSettings(store, settings), std::nullopt) << "once the lock is free";
    EXPECT_TRUE(FileContents().contains("Prefix=new\n"));
}

// Sets environment variables for one scope and puts the old values back.
class ScopedEnvironment {
public:
    // A null value unsets the variable. The old state is recorded before each change and restored
    // in list order, so a name should appear only once: with a repeated name, the value set first
    // would be put back last.
    ScopedEnvironment(std::initializer_list<std::pair<const char*, const char*>> values) {
        for (const auto& [name, value] : values) {
            saved_.push_back({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
            if (value) qputenv(name, value);
            else qunsetenv(name);
        }
    }
    ~ScopedEnvironment() {
        for (const auto& s : saved_) {
            if (s.wasSet) qputenv(s.name, s.value);
            else qunsetenv(s.name);
        }
    }

private:
    struct Saved {
        const char* name;
        // qgetenv returns an empty array both for an unset and for an empty variable, so this flag
        // is needed to restore the right one of the two.
        bool wasSet;
        QByteArray value;
    };
    std::vector<Saved> saved_;
};

// Asks the password database, not HOME, so the result stays the same whatever a row sets. A user
// without an entry gives an empty string, which the test's check for a leading slash rejects.
QString HomeOfThisUser() {
    const passwd* entry = getpwuid(getuid());
    return entry ? QFile::decodeName(entry->pw_dir) : QString();
}

TEST(SettingsLocation, FollowsTheBaseDirectoryRules) {
    const QString home = HomeOfThisUser();
    ASSERT_TRUE(home.startsWith('/'));
    // Each row falls through the same steps: an absolute XDG_CONFIG_HOME, then an absolute HOME
    // with /.config added, then the home in the password database. With "rel" for both variables,
    // the first two are passed over and the third decides.
    struct Row {
        const char* name;
        const char* xdgConfigHome;  // nullptr: unset
        const char* home;
        QString expected;
    } rows[] = {
        {"an absolute XDG_CONFIG_HOME", "/srv/conf", "/home/a", "/srv/conf/Orvadel/Orvadel.conf"},
        {"a relative XDG_CONFIG_HOME is ignored", "conf", "/home/a", "/home/a/.config/Orvadel/Orvadel.conf"},
        {"an empty XDG_CONFIG_HOME is ignored", "", "/home/a", "/home/a/.config/Orvadel/Orvadel.conf"},
        {"no XDG_CONFIG_HOME", nullptr, "/home/a", "/home/a/.config/Orvadel/Orvadel.conf"},
        {"no HOME: the password database", nullptr, nullptr, home + "/.config/Orvadel/Orvadel.conf"},
        {"an empty HOME: the password database", nullptr, "", home + "/.config/Orvadel/Orvadel.conf"},
        {"a relative HOME: the password database", "rel", "rel", home + "/.config/Orvadel/Orvadel.conf"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Destroyed at the end of each round, so every row starts from the environment the program
        // was run with.
        ScopedEnvironment environment{{"XDG_CONFIG_HOME", row.xdgConfigHome}, {"HOME", row.home}};
        // Only the location is asked for, so /srv/conf and /home/a need not exist.
        EXPECT_EQ(QtSettingsStore().Location(), row.expected);
    }
}

}  // namespace
}  // namespace orvadel
