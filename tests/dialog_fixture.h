// SPDX-License-Identifier: GPL-3.0-or-later
// A preferences window over the fake host, and the names of its controls for
// failure messages.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <utility>
#include <vector>

#include "dialog/frm_config.h"
#include "tests/doubles/fake_host.h"
#include "tests/doubles/fake_place_finder.h"

namespace orvadel::testing {

inline const CivilDate kNawRuz157 = CivilDate::FromYmd(2000, 3, 21);

class PreferencesWindow : public ::testing::Test {
protected:
    // "Start with the desktop" reads and writes the autostart folder of a
    // configuration folder of the test's own, never the user's.
    void SetUp() override {
        ASSERT_TRUE(config.isValid());
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    }
    QString AutostartEntry() const { return config.path() + "/autostart/orvadel-indicator.desktop"; }

    QTemporaryDir config;
    FakeHost fake{kNawRuz157};
    FakePlaceFinder places;
    WindowHost host{fake.store, fake.clock, fake.messages, &places};
    Settings settings;

    std::unique_ptr<frmConfig> Open() {
        auto dialog = std::make_unique<frmConfig>(host, settings);
        dialog->show();
        return dialog;
    }
    // Shown and holding the keyboard focus, as a window the user works in.
    std::unique_ptr<frmConfig> OpenActive() {
        auto dialog = Open();
        QApplication::setActiveWindow(dialog.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        return dialog;
    }
    static void Type(QWidget* box, const QString& text) {
        // One key event per character: QTest::keyClicks cannot send non-ASCII letters.
        for (const QChar c : text) QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, c, Qt::NoModifier);
    }
};

// Every control of the window by its design name.
inline std::vector<std::pair<const char*, QWidget*>> NamedControls(const frmConfig& d) {
    return {{"frmExample", d.frmExample},     {"lblExample", d.lblExample},
            {"lblWatchExample", d.lblWatchExample}, {"lblPrefix", d.lblPrefix},
            {"txtPrefix", d.txtPrefix},       {"lblBEdatePref", d.lblBEdatePref},
            {"cmbPrefs", d.cmbPrefs},         {"lblSuffix", d.lblSuffix},
            {"txtSuffix", d.txtSuffix},       {"lblNames", d.lblNames},
            {"cmbNames", d.cmbNames},         {"lblDigits", d.lblDigits},
            {"cmbDigits", d.cmbDigits},       {"chkVoice", d.chkVoice},
            {"Line1", d.Line1},               {"chkDual", d.chkDual},
            {"chkEquinox", d.chkEquinox},
            {"frmDual", d.frmDual},           {"optGreg1st", d.optGreg1st},
            {"optBahai1st", d.optBahai1st},   {"Frame1", d.Frame1},
            {"optGregShort", d.optGregShort}, {"optGregLong", d.optGregLong},
            {"cmdDefault", d.cmdDefault},     {"cmdSaveExit", d.cmdSaveExit},
            {"chkSunset", d.chkSunset},       {"lblPlace", d.lblPlace},
            {"cmdChoosePlace", d.cmdChoosePlace}, {"cmdNotices", d.cmdNotices}};
}

// Where the design puts each control, in pixels, on the grid read from the
// left; relative to the window or to the frame that holds the control.
struct DesignPlace {
    const char* name;
    QWidget* widget;
    QRect geometry;
};
inline std::vector<DesignPlace> DesignPlaces(const frmConfig& d) {
    return {
        {"frmExample", d.frmExample, {14, 9, 370, 51}},       {"lblExample", d.lblExample, {9, 16, 354, 29}},
        {"lblWatchExample", d.lblWatchExample, {5, 74, 89, 73}}, {"lblPrefix", d.lblPrefix, {106, 65, 81, 19}},
        {"txtPrefix", d.txtPrefix, {106, 82, 276, 19}},       {"lblBEdatePref", d.lblBEdatePref, {105, 106, 181, 16}},
        {"cmbPrefs", d.cmbPrefs, {105, 123, 279, 21}},        {"lblSuffix", d.lblSuffix, {105, 147, 81, 16}},
        {"txtSuffix", d.txtSuffix, {105, 163, 277, 21}},      {"chkVoice", d.chkVoice, {7, 179, 74, 29}},
        // The script's row under the following text, in the text boxes' column.
        {"lblNames", d.lblNames, {105, 189, 48, 21}},         {"cmbNames", d.cmbNames, {154, 189, 88, 21}},
        {"lblDigits", d.lblDigits, {247, 189, 48, 21}},       {"cmbDigits", d.cmbDigits, {296, 189, 88, 21}},
        {"Line1", d.Line1, {-25, 216, 467, 2}},               {"chkDual", d.chkDual, {8, 229, 161, 17}},
        {"frmDual", d.frmDual, {16, 252, 147, 70}},           {"optGreg1st", d.optGreg1st, {25, 22, 97, 17}},
        {"optBahai1st", d.optBahai1st, {25, 43, 81, 17}},     {"Frame1", d.Frame1, {209, 253, 168, 70}},
        {"optGregShort", d.optGregShort, {17, 21, 129, 17}},  {"optGregLong", d.optGregLong, {17, 43, 145, 17}},
        {"cmdDefault", d.cmdDefault, {17, 328, 101, 28}},     {"cmdSaveExit", d.cmdSaveExit, {276, 328, 101, 28}},
        {"chkEquinox", d.chkEquinox, {209, 229, 168, 17}},
        {"chkSunset", d.chkSunset, {126, 334, 142, 17}},
        // The place's row, under the sunset box, in the buttons' columns.
        {"lblPlace", d.lblPlace, {17, 360, 253, 28}},         {"cmdChoosePlace", d.cmdChoosePlace, {276, 360, 101, 28}},
        // The indicator's settings, in the hint's column under it.
        {"cmdNotices", d.cmdNotices, {5, 149, 89, 28}},
    };
}

inline QString NameOf(const frmConfig& d, const QWidget* control) {
    for (const auto& [name, widget] : NamedControls(d))
        if (widget == control) return QString::fromLatin1(name);
    return control ? QStringLiteral("<%1>").arg(control->metaObject()->className()) : QStringLiteral("<none>");
}

}  // namespace orvadel::testing
