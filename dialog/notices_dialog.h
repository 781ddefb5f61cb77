// SPDX-License-Identifier: GPL-3.0-or-later
// The indicator's settings, in a small window of their own that the
// preferences window opens with its "Notices…" button: the main window's
// fixed design has no room left for three more controls in five languages.
// OK hands the choices back to the preferences window, which stores them
// with the rest on Save; Cancel forgets them.
#pragma once

#include <QDialog>

#include "compose/settings.h"

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;

namespace orvadel {

class NoticesDialog final : public QDialog {
    Q_OBJECT

public:
    explicit NoticesDialog(QWidget* parent);

    // Opens (window-modal) with these choices shown.
    void OpenWith(const NoticeSettings& notices, bool startsWithDesktop);
    NoticeSettings Notices() const;
    bool StartsWithDesktop() const;

    QLabel* lblLead;
    QComboBox* cmbLead;  // the entries in the order of kNoticeLeads
    QCheckBox* chkFast;
    QCheckBox* chkStartWithDesktop;
    QDialogButtonBox* buttons;
};

}  // namespace orvadel
