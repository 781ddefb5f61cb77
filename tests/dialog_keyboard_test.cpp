// SPDX-License-Identifier: GPL-3.0-or-later
// The preferences window from the keyboard, its failure box, and stored texts
// longer than the boxes' limit.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>

#include <QDialogButtonBox>

#include "dialog/notices_dialog.h"
#include "dialog/place_chooser.h"

#include "tests/dialog_fixture.h"

namespace orvadel {
namespace {

using testing::NameOf;
using testing::PreferencesWindow;

// Drives a real preferences window with synthetic keys and clicks, then compares focus, the stored
// values and the commit count with what is expected. Each test fills the fake store before opening
// the window, because the stored values decide which controls take part in the Tab order. Edits
// reach the shared settings at once but the store only on a commit, so the tests tell the two
// apart. Focus tests need the window active, whereas the tests of long texts send events straight
// to a box and open it without activation. Clicks that end later, and windows that open or close,
// are awaited.
class Keyboard : public PreferencesWindow {
protected:
    // The names of the controls that Tab visits from txtPrefix until it comes
    // back (or, to be safe, twenty steps).
    static QStringList Walk(const frmConfig& d, Qt::Key key) {
        QStringList visited;
        // Each walk starts afresh here, so a second walk over the same window doesn't depend on
        // where the first one stopped.
        d.txtPrefix->setFocus(Qt::OtherFocusReason);
        for (int step = 0; step < 20; ++step) {
            // The name is taken before the key is sent: the start is listed first, and the return
            // to txtPrefix ends the loop without being listed again. The longest expected round is
            // 15 stops, so a focus loop that never returns fails at 20 names instead of hanging.
            visited << NameOf(d, QApplication::focusWidget());
            QTest::keyClick(QApplication::focusWidget(), key);
            if (QApplication::focusWidget() == d.txtPrefix) break;
        }
        return visited;
    }
};

// One set of stored values and the complete forward Tab order it should give, starting with
// txtPrefix.
struct Selection {
    const char* name;
    QMap<QString, QString> stored;
    QStringList tabOrder;
};

TEST_F(Keyboard, TabVisitsEveryControlOnceInReadingOrderWhateverIsSelected) {
    // With dual dates on, two stops come between head and tail, one from each option frame: 9 + 2
    // + 4 = 15 names. With a single date there are none, which leaves 13.
    const QStringList head{"txtPrefix", "cmbPrefs", "txtSuffix", "cmbNames", "cmbDigits",
                           "cmdNotices", "chkVoice",  "chkDual",  "chkEquinox"};
    const QStringList tail{"cmdDefault", "chkSunset", "cmdSaveExit", "cmdChoosePlace"};
    // A key left out of a row stands for its default: Gregorian first, and short. The fourth row
    // relies on this, as it expects optGreg1st again after the third row stored "False" for that
    // key, although all rows share one settings object.
    const Selection rows[] = {
        {"single date", {}, head + tail},
        {"Gregorian first, short", {{"Dual Dates", "True"}}, head + QStringList{"optGreg1st", "optGregShort"} + tail},
        {"Bahá'í first, short",
         {{"Dual Dates", "True"}, {"Gregorian First", "False"}},
         head + QStringList{"optBahai1st", "optGregShort"} + tail},
        {"Gregorian first, long",
         {{"Dual Dates", "True"}, {"Gregorian Short", "False"}},
         head + QStringList{"optGreg1st", "optGregLong"} + tail},
        {"Bahá'í first, long",
         {{"Dual Dates", "True"}, {"Gregorian First", "False"}, {"Gregorian Short", "False"}},
         head + QStringList{"optBahai1st", "optGregLong"} + tail},
    };
    for (const Selection& row : rows) {
        SCOPED_TRACE(row.name);
        fake.store.values = row.stored;
        auto d = OpenActive();
        EXPECT_EQ(Walk(*d, Qt::Key_Tab), row.tabOrder);
        QStringList backwards = row.tabOrder;
        // Only the part after the first name is reversed, because both walks begin at txtPrefix.
        // Backwards, cmdChoosePlace therefore comes second and cmbPrefs last.
        std::reverse(backwards.begin() + 1, backwards.end());  // from txtPrefix back round to it
        EXPECT_EQ(Walk(*d, Qt::Key_Backtab), backwards);
    }
}

TEST_F(Keyboard, ArrowsMoveWithinAFrameAndTabLeavesIt) {
    fake.store.values = {{"Dual Dates", "True"}};
    auto d = OpenActive();
    d->optGreg1st->setFocus(Qt::TabFocusReason);
    // An arrow key both moves the focus and checks the option it lands on, so the setting below
    // has changed without a Space or a Save.
    QTest::keyClick(d->optGreg1st, Qt::Key_Down);
    EXPECT_EQ(NameOf(*d, QApplication::focusWidget()), "optBahai1st");
    EXPECT_TRUE(d->optBahai1st->isChecked());
    EXPECT_FALSE(settings.gregorianFirst);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(NameOf(*d, QApplication::focusWidget()), "optGregShort");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(NameOf(*d, QApplication::focusWidget()), "optGregLong");
    EXPECT_TRUE(d->optGregLong->isChecked());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(NameOf(*d, QApplication::focusWidget()), "cmdDefault");
    // Going back into a frame must land on its checked option, here the second one, not on the
    // first or the nearest.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(NameOf(*d, QApplication::focusWidget()), "optGregLong");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(NameOf(*d, QApplication::focusWidget()), "optBahai1st");
}

TEST_F(Keyboard, EscapeClosesWithoutWritingFromEveryControl) {
    const char* const names[] = {"txtPrefix", "cmbPrefs", "txtSuffix", "cmbNames", "cmbDigits", "chkVoice",
                                 "chkDual", "chkEquinox",
                                 "optGreg1st", "optGregShort", "cmdDefault", "chkSunset", "cmdSaveExit",
                                 "cmdChoosePlace"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        // Filled again for each control, so every pass opens on the same two values. The commit
        // count isn't reset, so it must stay zero over the whole loop.
        fake.store.values = {{"Dual Dates", "True"}, {"Prefix", "kept"}};
        auto d = OpenActive();
        // Leaves an unsaved edit in the window; without it, an Escape that saved could write back
        // the same prefix unnoticed.
        Type(d->txtPrefix, " and changed");
        QWidget* control = nullptr;
        for (const auto& [controlName, widget] : testing::NamedControls(*d))
            if (QString::fromLatin1(controlName) == name) control = widget;
        // A name in the list that matches no control stops the test here, before the null pointer
        // is used.
        ASSERT_NE(control, nullptr);
        control->setFocus(Qt::TabFocusReason);
        QTest::keyClick(control, Qt::Key_Escape);
        EXPECT_FALSE(d->isVisible());
        EXPECT_EQ(fake.store.commits, 0);
        // Comparing the whole map also catches keys that were added, such as defaults written out
        // on closing.
        EXPECT_EQ(fake.store.values, (QMap<QString, QString>{{"Dual Dates", "True"}, {"Prefix", "kept"}}));
    }
}

TEST_F(Keyboard, EscapeInTheOpenListClosesOnlyTheList) {
    auto d = OpenActive();
    d->cmbPrefs->setFocus(Qt::TabFocusReason);
    d->cmbPrefs->showPopup();
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr);
    // The open list is a popup window of its own, so the key goes there. Escape also closes the
    // preferences window, which is why its visibility is checked afterwards.
    QTest::keyClick(popup, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }));
    EXPECT_TRUE(d->isVisible());
}

TEST_F(Keyboard, ReturnAndEnterPressTheFocusedButtonOnly) {
    // The commits are those the row's own key causes. Rows with zero commits are judged by the
    // follow-up Save in the loop, so their visibleAfter isn't compared.
    struct Row {
        const char* name;
        const char* control;
        Qt::Key key;
        bool visibleAfter;
        int commits;
    };
    const Row rows[] = {
        {"Return on Save and Exit", "cmdSaveExit", Qt::Key_Return, false, 1},
        {"Enter on Save and Exit", "cmdSaveExit", Qt::Key_Enter, false, 1},
        {"Return on Default writes the defaults at once", "cmdDefault", Qt::Key_Return, true, 1},
        {"Return in a text box does nothing", "txtPrefix", Qt::Key_Return, true, 0},
        {"Enter in a text box does nothing", "txtSuffix", Qt::Key_Enter, true, 0},
        {"Return on a check box does nothing", "chkDual", Qt::Key_Return, true, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        fake.store.values = {{"Prefix", "kept"}};
        fake.store.commits = 0;
        auto d = OpenActive();
        QWidget* control = nullptr;
        for (const auto& [controlName, widget] : testing::NamedControls(*d))
            if (QString::fromLatin1(controlName) == row.control) control = widget;
        ASSERT_NE(control, nullptr);
        control->setFocus(Qt::TabFocusReason);
        // Key_Enter is the keypad's key and carries the keypad modifier, as it does from a real
        // keyboard.
        QTest::keyClick(control, row.key, row.key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        // A pressed button clicks once its short animation has run; a key that
        // should do nothing is followed by Return on Save and Exit, whose click
        // comes after any the first key could have started.
        if (row.commits == 0 && d->isVisible()) {
            d->cmdSaveExit->setFocus(Qt::TabFocusReason);
            QTest::keyClick(d->cmdSaveExit, Qt::Key_Return);
            EXPECT_TRUE(QTest::qWaitFor([&] { return !d->isVisible(); }));
            // One commit is the follow-up's own; a second would mean that the row's key had
            // written too.
            EXPECT_EQ(fake.store.commits, 1) << "only Save and Exit wrote";
            EXPECT_EQ(fake.store.values.value("Prefix"), "kept");
            // The follow-up has closed the window and raised the count to 1, so the checks below
            // would fail against the row's 0 and true.
            continue;
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return fake.store.commits == row.commits; }));
        EXPECT_EQ(d->isVisible(), row.visibleAfter);
    }
}

// The place's button by its access key, from wherever the focus is; the
// chooser takes the keyboard at its name box.
TEST_F(Keyboard, AltCOpensThePlaceChooserAtItsNameBox) {
    auto d = OpenActive();
    EXPECT_EQ(d->cmdChoosePlace->text(), "&Choose…");
    // Puts the focus away from the button, so that only the access key can open the chooser.
    d->txtSuffix->setFocus(Qt::TabFocusReason);
    QTest::keyClick(d.get(), Qt::Key_C, Qt::AltModifier);
    // The pointer is tested first because the chooser may not exist yet while the wait polls.
    ASSERT_TRUE(QTest::qWaitFor([&] { return d->placeChooser && d->placeChooser->isVisible(); }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == d->placeChooser->txtCity; }));
    // Part of a name is enough: Return takes the match, and the label then gives the place in full
    // with its time zone.
    Type(d->placeChooser->txtCity, "London, Ca");
    QTest::keyClick(d->placeChooser->txtCity, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !d->placeChooser->isVisible(); }));
    EXPECT_EQ(d->lblPlace->text(), "Place: London, Ontario, Canada (America/Toronto)");
    EXPECT_EQ(fake.store.commits, 0) << "stored only by Save";
}

// The indicator's settings from the keyboard alone: Alt+N opens them at the
// list, each control has its key and Tab visits them in reading order, and
// Return takes the choices, which Save then stores.
TEST_F(Keyboard, AltNOpensTheNoticesAndEveryChoiceHasItsKey) {
    auto d = OpenActive();
    QTest::keyClick(d.get(), Qt::Key_N, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return d->noticesDialog && d->noticesDialog->isVisible(); }));
    // This pointer is read again after Return closes the dialog, so closing must hide the dialog
    // and not delete it.
    NoticesDialog* n = d->noticesDialog;
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == n->cmbLead; }));
    QTest::keyClick(n->cmbLead, Qt::Key_Down);  // As it begins → 15 minutes before
    QStringList visited;
    for (int step = 0; step < 3; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    // The third stop is checked only as lying inside the button box, since QDialogButtonBox orders
    // its buttons by platform.
    EXPECT_EQ(visited.mid(0, 2), (QStringList{"chkFast", "chkStartWithDesktop"}));
    EXPECT_TRUE(n->buttons->isAncestorOf(QApplication::focusWidget())) << visited.join(", ").toStdString();
    // A box ticked by its access key shows itself pressed before it toggles.
    QTest::keyClick(n, Qt::Key_F, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return n->chkFast->isChecked(); }));
    QTest::keyClick(n, Qt::Key_W, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return n->chkStartWithDesktop->isChecked(); }));
    // Brings the focus back from the boxes to the list, where Return must accept the dialog.
    QTest::keyClick(n, Qt::Key_H, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), n->cmbLead);
    QTest::keyClick(n->cmbLead, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !n->isVisible(); }));
    EXPECT_EQ(fake.store.commits, 0) << "stored only by Save";
    // The offscreen platform has no window manager to give the window back its focus.
    QApplication::setActiveWindow(d.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(d.get()));
    QTest::keyClick(d.get(), Qt::Key_S, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !d->isVisible(); }));
    EXPECT_EQ(fake.store.values.value("Notice"), "15 Minutes");
    EXPECT_EQ(fake.store.values.value("Fast Notices"), "True");
    // Starting with the desktop shows as a file in the test's own configuration folder, not as a
    // value in the store.
    EXPECT_TRUE(QFile::exists(AutostartEntry()));
}

TEST_F(Keyboard, ASaveFailureShowsAWarningCentredOnTheWindow) {
    auto d = OpenActive();
    d->move(200, 150);
    fake.store.failure = "a folder stands where the file should be";
    // The click has to return while the warning is still open; a box that blocked here would keep
    // the test from reaching the lines that find and dismiss it.
    QTest::mouseClick(d->cmdSaveExit, Qt::LeftButton);
    const QString text = "The preferences could not be saved to /home/user/.config/Orvadel/Orvadel.conf: "
                         "a folder stands where the file should be.";
    EXPECT_EQ(fake.messages.warnings, QStringList{text});
    QMessageBox* box = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        box = d->findChild<QMessageBox*>();
        return box && box->isVisible();
    }));
    EXPECT_EQ(box->icon(), QMessageBox::Warning);
    EXPECT_EQ(box->text(), text);
    EXPECT_EQ(box->windowTitle(), "Set Date Preferences");
    const QPoint offset = box->frameGeometry().center() - d->frameGeometry().center();
    // The sum of both distances may be 4 pixels at most: an offset of 2 and -2 passes, 3 and 2
    // doesn't.
    EXPECT_LE(offset.manhattanLength(), 4) << offset.x() << "," << offset.y();
    EXPECT_TRUE(d->isVisible());
    QTest::keyClick(box, Qt::Key_Return);
    // Waits until the box is deleted, not merely hidden, so the pointer to it must not be used
    // after this.
    EXPECT_TRUE(QTest::qWaitFor([&] { return d->findChild<QMessageBox*>() == nullptr; }));
}

// --- stored texts beyond the limit ---------------------------------------------
TEST_F(PreferencesWindow, StoredTextsLongerThanTheLimitAreKeptThroughOpenAndSave) {
    const QString prefix = QString(100, 'p');
    // Each of these characters takes two UTF-16 units, so 46 of them make 92, just over the typing
    // limit of 90. A cut at the limit would lose the last one.
    const QString suffix = QStringLiteral("\U0001F600").repeated(46);
    fake.store.values = {{"Prefix", prefix}, {"Suffix", suffix}};
    auto d = Open();
    EXPECT_EQ(d->txtPrefix->text(), prefix);
    EXPECT_EQ(d->txtSuffix->text(), suffix);
    QTest::mouseClick(d->cmdSaveExit, Qt::LeftButton);
    EXPECT_EQ(fake.store.values.value("Prefix"), QString(100, 'p'));
    EXPECT_EQ(fake.store.values.value("Suffix").size(), 92);
    EXPECT_EQ(fake.store.values.value("Suffix"), QStringLiteral("\U0001F600").repeated(46));
}

TEST_F(PreferencesWindow, TypingStopsAtNinetyCharactersInBothBoxes) {
    auto d = Open();
    for (QLineEdit* box : {d->txtPrefix, d->txtSuffix}) {
        SCOPED_TRACE(NameOf(*d, box).toStdString());
        // Sends 95 separate key events, of which the last five must have no effect.
        Type(box, QString(95, 'x'));
        EXPECT_EQ(box->text(), QString(90, 'x'));
    }
    // The settings follow the typing without a Save, and must hold the same 90 characters as the
    // boxes.
    EXPECT_EQ(settings.prefix, QString(90, 'x'));
    EXPECT_EQ(settings.suffix, QString(90, 'x'));
}

}  // namespace
}  // namespace orvadel
