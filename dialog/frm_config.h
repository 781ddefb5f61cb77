// SPDX-License-Identifier: GPL-3.0-or-later
// The preferences window: pick a pattern, prefix, suffix, the script of the
// names and digits, dual date and sound, and watch a live example of what the
// clipboard would receive today.
#pragma once

#include <QWidget>

#include "widgets/arrow_clear_combo_box.h"
#include "widgets/style_room.h"
#include "dialog/window_host.h"
#include "compose/settings.h"
#include "compose/sunset_start.h"

class QAction;
class QCheckBox;
class QEvent;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace orvadel {

class CharacterLimit;
class NoticesDialog;
class PlaceChooser;

// Every change goes at once into the shared Settings record. The handlers hang
// on Qt's change signals, which fire for the program's own changes as well as
// the user's, and only when the state really changes; loading and resetting
// rely on that to keep the record and the controls in step.
class frmConfig final : public QWidget {
    Q_OBJECT

public:
    frmConfig(const WindowHost& host, Settings& settings, QWidget* parent = nullptr);

    // Loads the stored settings into the record and into the controls.
    void RestoreSettings();

    // The controls, named as in the design; public so that tests can drive them.
    QGroupBox* frmExample;
    QLabel* lblExample;
    QLabel* lblWatchExample;
    QLabel* lblPrefix;
    QLineEdit* txtPrefix;
    QLabel* lblBEdatePref;
    ArrowClearComboBox* cmbPrefs;
    QLabel* lblSuffix;
    QLineEdit* txtSuffix;
    // Under the following text: the script of the date's names and of its
    // digits, Latin, Persian or Arabic, in the order of kScripts.
    QLabel* lblNames;
    ArrowClearComboBox* cmbNames;
    QLabel* lblDigits;
    ArrowClearComboBox* cmbDigits;
    QCheckBox* chkVoice;  // "No Voice beep only": ticked, the bell rings instead of the chime
    QFrame* Line1;
    QCheckBox* chkDual;
    QCheckBox* chkEquinox;
    QCheckBox* chkSunset;  // "Day begins at sunset"
    QGroupBox* frmDual;
    QRadioButton* optGreg1st;
    QRadioButton* optBahai1st;
    QGroupBox* Frame1;
    QRadioButton* optGregShort;
    QRadioButton* optGregLong;
    QPushButton* cmdDefault;
    QPushButton* cmdSaveExit;
    // The row under the sunset box: the place whose sunset ends the day and
    // whose clock it keeps, and the button that opens the place chooser.
    QLabel* lblPlace;
    QPushButton* cmdChoosePlace;
    // The same on "Day begins at sunset"'s context menu (right click, or the
    // Menu key). The chooser is kept until the window is closed.
    QAction* mnuChoosePlace;
    PlaceChooser* placeChooser = nullptr;
    // Under the hint in the left column: the indicator's settings (the
    // notices, starting with the desktop) in a window of their own, kept
    // until this one is closed.
    QPushButton* cmdNotices;
    NoticesDialog* noticesDialog = nullptr;

    // The controls that take the keyboard focus, in the order Tab visits them.
    QList<QWidget*> TabOrder() const;
    // The controls whose captions must show in full.
    QList<const QWidget*> CaptionedControls() const;

protected:
    void changeEvent(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    static QString Paragraph(const QString& text);
    void BuildControls();
    void PaintCaptions();
    void FitToStyle();
    void ConnectHandlers();
    void Form_Load();
    void RefreshExample();
    void ShowExample(const QString& text, qsizetype dateStart, qsizetype dateEnd);
    void SetAndRefresh(bool& field, bool value);
    void ReportSaveFailure(const QString& problem);
    void ReportFailure(const QString& text);
    bool ApplyStartsWithDesktop(bool start);
    void cmdNotices_Click();

    void cmbPrefs_Click(int index);
    void cmbNames_Click(int index);
    void cmbDigits_Click(int index);
    void txtPrefix_Change(const QString& text);
    void txtSuffix_Change(const QString& text);
    void chkVoice_Click(bool noVoice);
    void chkDual_Click(bool ticked);
    void chkEquinox_Click(bool ticked);
    void chkSunset_Click(bool ticked);
    void mnuChoosePlace_Click();
    void UseChosenPlace(const FoundPlace& place);
    void DescribeSunset();
    void ShowPlace();
    void optGreg1st_Click(bool selected);
    void optBahai1st_Click(bool selected);
    void optGregShort_Click(bool selected);
    void optGregLong_Click(bool selected);
    void cmdSaveExit_Click();
    void cmdDefault_Click();

    const WindowHost& host_;
    Settings& settings_;
    SunsetStart sunset_;
    bool placeChosen_ = false;  // a city chosen in this window, stored by Save
    NoticeSettings notices_;
    // "Start with the desktop" as the autostart entry had it, and as chosen here.
    bool startsStored_ = false;
    bool startsWithDesktop_ = false;
    CharacterLimit* prefixLimit_;
    CharacterLimit* suffixLimit_;
    QList<DesignedBox> designedBoxes_;
};

}  // namespace orvadel
