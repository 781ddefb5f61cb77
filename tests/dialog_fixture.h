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
#include <QTest>
#include <memory>
#include <utility>
#include <vector>

#include "dialog/frm_config.h"
#include "tests/doubles/fake_host.h"

namespace orvadel::testing {

inline const CivilDate kNawRuz157 = CivilDate::FromYmd(2000, 3, 21);

class PreferencesWindow : public ::testing::Test {
protected:
    FakeHost fake{kNawRuz157};
    WindowHost host{fake.store, fake.clock, fake.messages};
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
            {"txtSuffix", d.txtSuffix},       {"chkVoice", d.chkVoice},
            {"Line1", d.Line1},               {"chkDual", d.chkDual},
            {"chkEquinox", d.chkEquinox},
            {"frmDual", d.frmDual},           {"optGreg1st", d.optGreg1st},
            {"optBahai1st", d.optBahai1st},   {"Frame1", d.Frame1},
            {"optGregShort", d.optGregShort}, {"optGregLong", d.optGregLong},
            {"cmdDefault", d.cmdDefault},     {"cmdSaveExit", d.cmdSaveExit},
            {"chkSunset", d.chkSunset}};
}

inline QString NameOf(const frmConfig& d, const QWidget* control) {
    for (const auto& [name, widget] : NamedControls(d))
        if (widget == control) return QString::fromLatin1(name);
    return control ? QStringLiteral("<%1>").arg(control->metaObject()->className()) : QStringLiteral("<none>");
}

}  // namespace orvadel::testing
