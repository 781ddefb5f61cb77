// SPDX-License-Identifier: GPL-3.0-or-later
// "Start with the desktop" against a real autostart folder in a private
// XDG_CONFIG_HOME.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "system/autostart_entry.h"

namespace orvadel {
namespace {

// Checks the start-with-the-desktop switch against real files. SetUp points XDG_CONFIG_HOME at a
// temporary directory that belongs to the one test, so the functions under test read, write and
// remove the entry there. A test plants a state on disk with Write, symlink or mkfifo, calls the
// functions, and compares their answers with what is then on disk. SetStartsWithDesktop answers
// with an empty optional when it succeeds and with a message when it does not.
class Autostart : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here makes gtest skip the test body, so no test runs without its private
        // folder.
        ASSERT_TRUE(config_.isValid());
        qputenv("XDG_CONFIG_HOME", config_.path().toUtf8());
    }
    QString Folder() const { return config_.path() + "/autostart"; }
    QString Entry() const { return Folder() + "/orvadel-indicator.desktop"; }
    // Opening with WriteOnly truncates, so a second Write to the same path replaces the first. The
    // ASSERT returns from this helper only; the calling test goes on, marked as failed.
    void Write(const QString& path, const QByteArray& contents) const {
        QDir().mkpath(path.left(path.lastIndexOf('/')));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }
    static QByteArray Contents(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
    }
    QTemporaryDir config_;
};

TEST_F(Autostart, TheEntryLivesInTheConfigFolderAndARelativeOneIsIgnored) {
    EXPECT_EQ(AutostartEntryPath(), Entry());
    qputenv("XDG_CONFIG_HOME", "relative/config");
    qputenv("HOME", "/home/someone");
    EXPECT_EQ(AutostartEntryPath(), QStringLiteral("/home/someone/.config/autostart/orvadel-indicator.desktop"));
}

TEST_F(Autostart, SwitchedOnItWritesAnEntryThatStartsTheIndicatorAndOffRemovesIt) {
    EXPECT_FALSE(StartsWithDesktop());
    ASSERT_EQ(SetStartsWithDesktop(true), std::nullopt);
    EXPECT_TRUE(StartsWithDesktop());
    const QByteArray written = Contents(Entry());
    EXPECT_TRUE(written.startsWith("[Desktop Entry]\n"));
    // The newlines on both sides make this match a whole line, so extra arguments after
    // --indicator would fail.
    EXPECT_TRUE(written.contains("\nExec=orvadel --indicator\n"));
    EXPECT_TRUE(written.contains("\nType=Application\n"));

    ASSERT_EQ(SetStartsWithDesktop(false), std::nullopt);
    EXPECT_FALSE(QFile::exists(Entry()));
    EXPECT_FALSE(StartsWithDesktop());
    EXPECT_EQ(SetStartsWithDesktop(false), std::nullopt) << "removing what is not there is done";
}

// The desktop's own session settings switch an entry off without removing it.
TEST_F(Autostart, AnEntryTheDesktopSwitchedOffDoesNotStart) {
    struct Row {
        const char* name;
        QByteArray contents;
        bool starts;
    };
    const Row rows[] = {
        {"as written", AutostartEntryText(), true},
        {"hidden", AutostartEntryText() + "Hidden=true\n", false},
        {"gnome switched it off", QByteArray(AutostartEntryText()).replace("enabled=true", "enabled=false"), false},
        {"hidden only in another group", AutostartEntryText() + "[Desktop Action x]\nHidden=true\n", true},
        {"hidden, spaced", AutostartEntryText() + "Hidden = true\n", false},
    };
    for (const Row& row : rows) {
        Write(Entry(), row.contents);
        EXPECT_EQ(StartsWithDesktop(), row.starts) << row.name;
    }
}

// A link or a FIFO where the entry goes is not read through; switching on
// replaces the link and leaves what it pointed to as it was.
TEST_F(Autostart, ALinkInTheEntrysPlaceIsReplacedNotFollowed) {
    const QString elsewhere = config_.path() + "/elsewhere.desktop";
    Write(elsewhere, AutostartEntryText());
    QDir().mkpath(Folder());
    // The link points to a valid entry, so reading through it would answer true below.
    ASSERT_EQ(symlink(QFile::encodeName(elsewhere).constData(), QFile::encodeName(Entry()).constData()), 0);
    EXPECT_FALSE(StartsWithDesktop());

    ASSERT_EQ(SetStartsWithDesktop(true), std::nullopt);
    EXPECT_FALSE(QFileInfo(Entry()).isSymLink());
    EXPECT_TRUE(StartsWithDesktop());
    EXPECT_EQ(Contents(elsewhere), AutostartEntryText());

    QFile::remove(Entry());
    ASSERT_EQ(symlink(QFile::encodeName(elsewhere).constData(), QFile::encodeName(Entry()).constData()), 0);
    ASSERT_EQ(SetStartsWithDesktop(false), std::nullopt);
    // QFileInfo::exists follows links and says false for a dangling one; isSymLink catches a link
    // that is still there.
    EXPECT_FALSE(QFileInfo::exists(Entry()) || QFileInfo(Entry()).isSymLink());
    EXPECT_TRUE(QFile::exists(elsewhere)) << "only the link goes";

    // Opening a FIFO for reading blocks until a writer comes, so code that opened it plainly would
    // hang here.
    ASSERT_EQ(mkfifo(QFile::encodeName(Entry()).constData(), 0600), 0);
    EXPECT_FALSE(StartsWithDesktop()) << "a FIFO is not read, nor waited on";
}

TEST_F(Autostart, AFolderThatCannotBeMadeSaysWhereAndWhy) {
    // A regular file holds the folder's name, so the folder cannot be created.
    Write(config_.path() + "/autostart", "a file where the folder goes");
    const auto problem = SetStartsWithDesktop(true);
    ASSERT_TRUE(problem.has_value());
    EXPECT_TRUE(problem->startsWith(config_.path() + "/autostart")) << problem->toStdString();
    EXPECT_FALSE(StartsWithDesktop());
}

}  // namespace
}  // namespace orvadel
