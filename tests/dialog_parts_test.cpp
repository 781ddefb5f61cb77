// SPDX-License-Identifier: GPL-3.0-or-later
// The preferences window's parts on their own: the example's fitting, the
// text boxes' limit, the readable red and the one-window lock.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <future>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLocalServer>
#include <QFontInfo>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QLockFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include "widgets/character_limit.h"
#include "dialog/example_text.h"
#include "widgets/readable_colour.h"
#include "dialog/single_window.h"
#include "preferences/qt_messages.h"
#include "tests/doubles/qt_printers.h"

namespace orvadel {
namespace {

using namespace std::chrono_literals;

// --- the example's fitting --------------------------------------------------
// A fixed-pitch font makes the room countable: the area holds ten characters
// on one line (where the cut's place is easy to follow) or on two.
class ExampleFitting : public ::testing::Test {
protected:
    void SetUp() override {
        font.setPixelSize(12);
        ASSERT_EQ(QFontInfo(font).family(), "DejaVu Sans Mono");
        ASSERT_TRUE(QFontInfo(font).fixedPitch());
        ASSERT_EQ(metrics.horizontalAdvance(QStringLiteral("\u2026")), metrics.horizontalAdvance('A'));
        ASSERT_GT(Width("AAAAAAAAAAA"), Width("AAAAAAAAAA"));
    }
    int Width(const QString& text) const { return metrics.boundingRect(text).width(); }
    QString FitOneLine(const QString& text, qsizetype dateStart, qsizetype dateEnd) const {
        return FitExample(text, dateStart, dateEnd, metrics, QSize(Width("AAAAAAAAAA"), metrics.lineSpacing()));
    }
    QString FitTwoLines(const QString& text, qsizetype dateStart, qsizetype dateEnd) const {
        return FitExample(text, dateStart, dateEnd, metrics,
                          QSize(Width("AAAAAAAAAA"), 2 * metrics.lineSpacing()));
    }

    QFont font{QStringLiteral("DejaVu Sans Mono")};
    QFontMetrics metrics{font};
};

// Each row's text is written as prefix letters A (or P), date letters D, and
// suffix letters S unless the whole text is the date.
TEST_F(ExampleFitting, TextThatFitsIsShownAsItIs) {
    EXPECT_EQ(FitOneLine("Short", 0, 5), "Short");
    EXPECT_EQ(FitOneLine("AAAAAAAAAA", 0, 10), "AAAAAAAAAA");
    // Nineteen characters wrap at the space onto the second line.
    EXPECT_EQ(FitTwoLines("aaaa bbbb cccc dddd", 0, 19), "aaaa bbbb cccc dddd");
}

TEST_F(ExampleFitting, TheShortestCutIsMadeInTheMiddle) {
    EXPECT_EQ(FitOneLine("AAAAAAAAAAB", 0, 11), "AAAAA\u2026AAAB");
    EXPECT_EQ(FitOneLine("AAAAAAAAAABBBBBBBBBB", 0, 20), "AAAAA\u2026BBBB");
}

TEST_F(ExampleFitting, ALongPrefixIsCutAndTheDateKeptWhole) {
    EXPECT_EQ(FitOneLine("PPPPPPPPPPPPPPDDDD", 14, 18), "PPPPP\u2026DDDD");
}

TEST_F(ExampleFitting, ACutThatWouldTakeTheDateMovesAfterIt) {
    // The middle lies in the date; after it is the only side with room.
    EXPECT_EQ(FitOneLine("AAADDDDDSSSSSSSSSSSS", 3, 8), "AAADDDDD\u2026S");
}

TEST_F(ExampleFitting, ACutThatWouldTakeTheDateMovesBeforeIt) {
    EXPECT_EQ(FitOneLine("AAAAAAAAAAAADDDDSSSS", 12, 16), "A\u2026DDDDSSSS");
}

TEST_F(ExampleFitting, ADateTooLongToKeepWholeKeepsItsEnd) {
    EXPECT_EQ(FitOneLine("AADDDDDDDDDDDDDDDDSS", 2, 18), "AADDD\u2026DDSS");
}

TEST_F(ExampleFitting, ACutNeverSplitsALetterFromItsAccent) {
    const QString accented = QStringLiteral("e\u0301");  // é as e and a combining acute
    EXPECT_EQ(FitOneLine(accented.repeated(20), 0, 40),
              accented.repeated(5) + QStringLiteral("\u2026") + accented.repeated(4));
}

TEST_F(ExampleFitting, OnTwoLinesTheCutLetsTheTextBreakAfterTheEllipsis) {
    // Unbreakable, twenty characters: "AAAAAAAAA…" on the first line, nine Bs on the second.
    EXPECT_EQ(FitTwoLines("AAAAAAAAAABBBBBBBBBB", 0, 20), "AAAAAAAAA\u2026BBBBBBBBB");
    // No cut outside the date leaves two lines of at most ten unbroken
    // characters, nor two cuts; one just before the date's last D does.
    EXPECT_EQ(FitTwoLines("AAAAAAADDDDDDDDDDDDSSS", 7, 19), "AAAAAAADD\u2026DDDDDDSSS");
}

TEST_F(ExampleFitting, WrappedTextKeepsItsStartAndTheDatesEnd) {
    const QString text = QStringLiteral("Minutes of the board 1 Bah\u00e1 157 BE");
    const QString shown = FitTwoLines(text, 21, text.size());
    SCOPED_TRACE(shown.toStdString());
    EXPECT_NE(shown, text);
    EXPECT_TRUE(shown.startsWith("M"));
    EXPECT_TRUE(shown.endsWith("BE"));
    EXPECT_EQ(shown.count(QStringLiteral("\u2026")), 1);
    EXPECT_LE(metrics.boundingRect(QRect(0, 0, Width("AAAAAAAAAA"), 1000), Qt::TextWordWrap, shown).height(),
              2 * metrics.lineSpacing());
}

// A stored prefix or suffix may be of any length; the cut of a long one is
// the cut of a short one of the same shape, whichever way it is found.
TEST_F(ExampleFitting, AnyLengthOfPrefixOrSuffixIsCutAsAShortOneIs) {
    struct Row {
        const char* name;
        qsizetype prefix;  // how many Ps before the date DDDD
        qsizetype suffix;  // how many Ss after it
        const char* shown;
    };
    const Row rows[] = {
        {"a prefix of 3,000", 3000, 0, "PPPPP\u2026DDDD"},
        {"a prefix of 20,000", 20000, 0, "PPPPP\u2026DDDD"},
        {"a prefix of 1,000,000", 1000000, 0, "PPPPP\u2026DDDD"},
        {"a suffix of 1,000,000", 0, 1000000, "DDDDS\u2026SSSS"},
        {"a prefix of 4,001 and a short suffix", 4001, 3, "PP\u2026DDDDSSS"},
        {"a short prefix and a suffix of 1,000,000", 2, 1000000, "PPDDDD\u2026SSS"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QString text = QString(row.prefix, u'P') + "DDDD" + QString(row.suffix, u'S');
        EXPECT_EQ(FitOneLine(text, row.prefix, row.prefix + 4), QString::fromUtf8(row.shown));
    }
}

TEST_F(ExampleFitting, AnyLengthOfAccentedLettersIsCutBetweenLetters) {
    const QString accented = QStringLiteral("e\u0301");
    EXPECT_EQ(FitOneLine(accented.repeated(500000), 0, 1000000),
              accented.repeated(5) + QStringLiteral("\u2026") + accented.repeated(4));
}

// With a whole prefix before the date and a whole suffix after it no one cut
// keeps the date whole, however long the two are: one cut in each keeps it.
TEST_F(ExampleFitting, ADateBetweenTwoLongTextsStaysWholeBetweenTwoCuts) {
    for (const qsizetype length : {qsizetype{20}, qsizetype{1000000}}) {
        SCOPED_TRACE(length);
        const QString text = QString(length, u'P') + "DDDD" + QString(length, u'S');
        EXPECT_EQ(FitOneLine(text, length, length + 4), "P\u2026PDDDDS\u2026S");
    }
}

// Where even the date alone does not fit between the two texts' first and
// last letters and two ellipses, nor its end after the first letter, the text
// is elided in the middle on one line, its two ends kept.
TEST_F(ExampleFitting, ADateTooLongBetweenTwoLongTextsIsElidedInTheMiddle) {
    for (const qsizetype length : {qsizetype{20}, qsizetype{1000000}}) {
        SCOPED_TRACE(length);
        const QString text = QString(length, u'P') + "DDDDDDDDDDDD" + QString(length, u'S');
        const QString shown = FitOneLine(text, length, length + 12);
        EXPECT_TRUE(shown.startsWith("PPP")) << shown.toStdString();
        EXPECT_TRUE(shown.endsWith("SSS")) << shown.toStdString();
        EXPECT_EQ(shown.count(QStringLiteral("\u2026")), 1) << shown.toStdString();
        EXPECT_LE(Width(shown), Width("AAAAAAAAAA")) << shown.toStdString();
    }
}

// When no one cut before or after the date makes the text fit, one cut in
// the middle of each side does, each side keeping as many characters as the
// other or all it has.
TEST_F(ExampleFitting, TwoCutsKeepTheDateWhole) {
    struct Row {
        const char* name;
        QString prefix;
        QString date;
        QString suffix;
        int columns;  // characters to a line
        int lines;
        QString shown;
    };
    const Row rows[] = {
        {"short texts on one line", "PPPPPP", "DDDD", "SSSSSS", 10, 1, "P\u2026PDDDDS\u2026S"},
        {"each cut in the middle of its side", "ABCDEFGH", "1234", "abcdefgh", 12, 1, "AB\u2026H1234ab\u2026h"},
        {"only the first letter and the date fit", "PPPPPP", "DDDDDDD", "SSSSSS", 10, 1, "P\u2026DDDDDDD\u2026"},
        {"two lines break after an ellipsis", "AAAAAAA", "DDDD", "SSSSSSSSS", 10, 2,
         "AA\u2026ADDDDSS\u2026S"},
        // The minutes around a dual date, in two lines as the window has them:
        // one cut used to fall on the date.
        {"the minutes, the date whole",
         "Minutes of the meeting of the Board held on the evening of ", "Masá'il 5, 183 BE, 24 December 2026",
         " at the Centre, with the friends of the three villages", 40, 2,
         "Minutes of \u2026vening of Masá'il 5, 183 BE, 24 December 2026 at the Cen\u2026e villages"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QString text = row.prefix + row.date + row.suffix;
        const QString shown =
            FitExample(text, row.prefix.size(), row.prefix.size() + row.date.size(), metrics,
                       QSize(Width(QString(row.columns, u'A')), row.lines * metrics.lineSpacing()));
        EXPECT_EQ(shown, row.shown);
        EXPECT_TRUE(shown.contains(row.date)) << shown.toStdString();
    }
}

// --- the text boxes' limit --------------------------------------------------
class TextLimit : public ::testing::Test {
protected:
    void Type(const QString& text) {
        for (qsizetype i = 0; i < text.size(); ++i) {
            // A character outside the basic plane arrives as one key event of two UTF-16 units.
            const qsizetype units = text[i].isHighSurrogate() ? 2 : 1;
            QTest::sendKeyEvent(QTest::Click, &box, Qt::Key_unknown, text.mid(i, units), Qt::NoModifier);
            i += units - 1;
        }
    }

    QLineEdit box;
    CharacterLimit* limit = new CharacterLimit(&box, 90);
};

const QString kEmoji = QStringLiteral("\U0001F600");  // one code point, two UTF-16 units

TEST_F(TextLimit, TypingStopsAtNinetyCharacters) {
    Type(QString(89, 'a'));
    Type("bc");
    EXPECT_EQ(box.text(), QString(89, 'a') + "b");
}

TEST_F(TextLimit, AnEmojiCountsAsOneCharacter) {
    Type(kEmoji.repeated(46));
    EXPECT_EQ(box.text(), kEmoji.repeated(46));
    Type(kEmoji.repeated(45));
    EXPECT_EQ(box.text(), kEmoji.repeated(90));
    EXPECT_EQ(CodePoints(box.text()), 90);
    Type(kEmoji);
    EXPECT_EQ(box.text(), kEmoji.repeated(90));
}

TEST_F(TextLimit, AStoredLongerTextStaysWholeAndOnlyShrinks) {
    limit->SetTextBeyondLimit(QString(100, 'x'));
    EXPECT_EQ(box.text(), QString(100, 'x'));
    Type("y");
    EXPECT_EQ(box.text(), QString(100, 'x'));
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.text(), QString(99, 'x'));
    Type("y");  // the room freed by deleting is not given back past the limit
    EXPECT_EQ(box.text(), QString(99, 'x'));
    box.setCursorPosition(0);
    QTest::keyClick(&box, Qt::Key_Delete);
    EXPECT_EQ(box.text(), QString(98, 'x'));
}

TEST_F(TextLimit, APasteIsCutToTheRoomLeft) {
    Type(QString(85, 'a'));
    box.setCursorPosition(40);
    box.insert("0123456789");
    EXPECT_EQ(box.text(), QString(40, 'a') + "01234" + QString(45, 'a'));
    EXPECT_EQ(box.cursorPosition(), 45);
}

TEST_F(TextLimit, APasteOfEmojiIsCutBetweenCharacters) {
    Type(QString(87, 'a'));
    box.insert(kEmoji.repeated(5));
    EXPECT_EQ(box.text(), QString(87, 'a') + kEmoji.repeated(3));
}

TEST_F(TextLimit, ReplacingASelectionCountsWhatItRemoves) {
    Type(QString(90, 'a'));
    box.setSelection(10, 5);
    box.insert("bcdefgh");
    EXPECT_EQ(box.text(), QString(10, 'a') + "bcdef" + QString(75, 'a'));
}

// --- the readable red -------------------------------------------------------
TEST(ReadableColour, ContrastRatiosOfKnownPairs) {
    EXPECT_DOUBLE_EQ(ContrastRatio(Qt::black, Qt::white), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(Qt::white, Qt::black), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(QColor(90, 90, 90), QColor(90, 90, 90)), 1.0);
    EXPECT_NEAR(ContrastRatio(QColor(192, 0, 0), Qt::white), 6.479, 0.001);
    EXPECT_NEAR(ContrastRatio(QColor(192, 0, 0), QColor(0x35, 0x35, 0x35)), 1.893, 0.001);
}

TEST(ReadableColour, TheDesignsRedStaysOnALightWindow) {
    EXPECT_EQ(ReadableOn(QColor(192, 0, 0), QColor(0xef, 0xef, 0xef)), QColor(192, 0, 0));
}

TEST(ReadableColour, ADarkWindowGetsALighterRed) {
    const QColor background(0x35, 0x35, 0x35);
    const QColor red = ReadableOn(QColor(192, 0, 0), background);
    SCOPED_TRACE(red.name().toStdString());
    EXPECT_GE(ContrastRatio(red, background), 4.5);
    EXPECT_GE(red.red(), 200);
    EXPECT_EQ(red.green(), red.blue());
    EXPECT_GE(red.red() - red.green(), 80);  // still plainly red
}

// Windows between light and dark: the way to go is the one that ends farther
// from the background, not merely the one away from the red.
TEST(ReadableColour, EveryGreyWindowGetsAReadableRed) {
    for (int grey = 0; grey <= 255; grey += 5) {
        SCOPED_TRACE(grey);
        const QColor background(grey, grey, grey);
        const QColor red = ReadableOn(QColor(192, 0, 0), background);
        EXPECT_GE(ContrastRatio(red, background), 4.5) << red.name().toStdString();
        EXPECT_GE(red.red(), red.green());
        EXPECT_EQ(red.green(), red.blue());
    }
}

// --- the message box ------------------------------------------------------------
// Every box tells of a fault: a warning icon, and the text as given, never
// read as markup.
TEST(MessageBox, CarriesAWarningIconAndThePlainText) {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        icon = box->icon();
        text = box->text();
        format = box->textFormat();
        box->accept();
    });
    look.start(10);
    ShowMessageBox(QStringLiteral("Orvadel"), QByteArrayLiteral("the clock's <b>date</b> lies outside"));
    EXPECT_EQ(icon, QMessageBox::Warning);
    EXPECT_EQ(text, QStringLiteral("the clock's <b>date</b> lies outside"));
    EXPECT_EQ(format, Qt::PlainText);
}

// --- one window at a time ---------------------------------------------------
class OneWindow : public ::testing::Test {
protected:
    QTemporaryDir directory;
};

const QString kThisDisplay = QStringLiteral("xcb :7");

// A later process's claim, made on a thread of its own while this one's event
// loop lets the first answer, as the first process's own loop would.
SingleWindow::Claim LaterClaim(const QString& directory, const QString& display) {
    auto claim = std::async(std::launch::async, [&] { return SingleWindow(directory, display).Take(5000, 5000); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return claim.wait_for(0s) == std::future_status::ready; }, 60000));
    return claim.get();
}

// name | the later process's display | its role | whether the first window comes forward
struct LaterRow {
    const char* name;
    QString display;
    SingleWindow::Role role;
    bool raised;
};

TEST_F(OneWindow, ALaterProcessIsAnsweredByTheFirstForItsDisplay) {
    const LaterRow rows[] = {
        {"on the same display: its window comes forward", kThisDisplay, SingleWindow::Role::Forwarded, true},
        {"on another display with the same runtime folder: it shows its own", QStringLiteral("xcb :8"),
         SingleWindow::Role::Elsewhere, false},
    };
    for (const LaterRow& row : rows) {
        SCOPED_TRACE(row.name);
        SingleWindow first(directory.path(), kThisDisplay);
        const auto claim = first.Take();
        ASSERT_EQ(claim.role, SingleWindow::Role::First) << claim.problem.toStdString();
        QWidget window;
        first.RaiseOnRequest(&window);
        window.showMinimized();
        ASSERT_TRUE(window.isMinimized());

        const auto later = LaterClaim(directory.path(), row.display);
        EXPECT_EQ(later.role, row.role) << later.problem.toStdString();
        EXPECT_EQ(later.problem, QString());
        if (row.raised) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isMinimized(); }, 5000));
            EXPECT_TRUE(window.isVisible());
        } else {
            // The first decides before it answers: nothing is left to come.
            EXPECT_TRUE(window.isMinimized());
        }
    }
}

// A holder that is stopped (SIGSTOP) or hung still has its connections taken
// by the kernel, but never answers one: not trusted to show anything.
TEST_F(OneWindow, AHolderThatTakesTheConnectionButNeverAnswersIsNotTrusted) {
    QLockFile held(directory.filePath("org.orvadel.Orvadel.Preferences.lock"));
    ASSERT_TRUE(held.tryLock(0));
    QLocalServer silent;
    ASSERT_TRUE(silent.listen(directory.filePath("org.orvadel.Orvadel.Preferences.socket")));
    SingleWindow next(directory.path(), kThisDisplay);
    QElapsedTimer clock;
    clock.start();
    const auto claim = next.Take(300, 300);
    EXPECT_EQ(claim.role, SingleWindow::Role::Unguarded);
    EXPECT_TRUE(claim.problem.contains("does not answer")) << claim.problem.toStdString();
    EXPECT_GE(clock.elapsed(), 300);
    EXPECT_LT(clock.elapsed(), 10000);
}

TEST(DisplayName, NamesOneDisplayOneWayAndTwoDisplaysTwoWays) {
    // name | platform | DISPLAY | WAYLAND_DISPLAY | the display named
    const struct {
        const char* name;
        const char* platform;
        const char* x11;
        const char* wayland;
        const char* named;
    } rows[] = {
        {"X, plain", "xcb", ":3", "", "xcb :3"},
        {"X, with a screen", "xcb", ":3.0", "", "xcb :3"},
        {"X, by the unix host", "xcb", "unix:3.1", "", "xcb :3"},
        {"X, a remote host", "xcb", "far.example:10.0", "", "xcb far.example:10"},
        {"Wayland, its socket", "wayland", ":3", "wayland-1", "wayland wayland-1"},
        {"Wayland, the default socket", "wayland-egl", "", "", "wayland wayland-0"},
        {"offscreen", "offscreen", ":3", "", "offscreen"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(DisplayName(row.platform, row.x11, row.wayland), QString::fromLatin1(row.named)) << row.name;
}

TEST_F(OneWindow, TheLockIsFreeAgainOnceTheFirstHasGone) {
    {
        SingleWindow first(directory.path(), kThisDisplay);
        ASSERT_EQ(first.Take().role, SingleWindow::Role::First);
    }
    SingleWindow next(directory.path(), kThisDisplay);
    EXPECT_EQ(next.Take().role, SingleWindow::Role::First);
}

TEST_F(OneWindow, ALockLeftByADeadProcessIsTakenOver) {
    // What a killed window leaves: a lock naming a process that no longer runs,
    // and its socket file.
    const QString lockPath = directory.filePath("org.orvadel.Orvadel.Preferences.lock");
    QFile lock(lockPath);
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write("2147483646\norvadel\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    lock.close();
    QFile socket(directory.filePath("org.orvadel.Orvadel.Preferences.socket"));
    ASSERT_TRUE(socket.open(QIODevice::WriteOnly));
    socket.close();

    SingleWindow next(directory.path(), kThisDisplay);
    const auto claim = next.Take(1000);
    EXPECT_EQ(claim.role, SingleWindow::Role::First) << claim.problem.toStdString();
}

TEST_F(OneWindow, AHolderThatNeverAnswersIsGivenUpOnInTime) {
    QLockFile held(directory.filePath("org.orvadel.Orvadel.Preferences.lock"));
    ASSERT_TRUE(held.tryLock(0));
    SingleWindow next(directory.path(), kThisDisplay);
    QElapsedTimer clock;
    clock.start();
    const auto claim = next.Take(300);
    EXPECT_EQ(claim.role, SingleWindow::Role::Unguarded);
    EXPECT_TRUE(claim.problem.contains("does not answer")) << claim.problem.toStdString();
    EXPECT_LT(clock.elapsed(), 10000);
}

TEST_F(OneWindow, AnUnwritableFolderLeavesTheWindowUnguarded) {
    SingleWindow next(directory.filePath("missing/folder"), kThisDisplay);
    const auto claim = next.Take(300);
    EXPECT_EQ(claim.role, SingleWindow::Role::Unguarded);
    EXPECT_TRUE(claim.problem.startsWith("cannot lock " + directory.filePath("missing/folder"))) << claim.problem.toStdString();
}

// With every descriptor it may have in use, the process is told so, not
// "unknown error".
TEST_F(OneWindow, NoFreeDescriptorIsNamedAsSuch) {
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizers probe memory through a pipe of their own: with no
    // descriptor free they report objects they cannot read. The plain build
    // runs this test.
    GTEST_SKIP() << "needs free descriptors under the sanitizers";
#endif
    const int lowestFree = open("/dev/null", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(lowestFree, 0);
    close(lowestFree);
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &saved), 0);
    rlimit none = saved;
    none.rlim_cur = static_cast<rlim_t>(lowestFree);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &none), 0);
    SingleWindow next(directory.path(), kThisDisplay);
    const auto claim = next.Take(300);
    setrlimit(RLIMIT_NOFILE, &saved);
    EXPECT_EQ(claim.role, SingleWindow::Role::Unguarded);
    EXPECT_TRUE(claim.problem.endsWith(": this process is out of file descriptors")) << claim.problem.toStdString();
}

}  // namespace
}  // namespace orvadel
